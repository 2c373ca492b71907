/*
 * Checks that digests tell apart contents that are nearly the same, then that a save writes a file
 * whose bytes changed at an equal size and leaves an unchanged one alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "store/BusyStore.h"
#include "store/FakeDocuments.h"
#include "store/disk/FileDigest.h"

namespace varuno {
namespace {

std::tuple<std::size_t, std::uint64_t, std::uint64_t> asTuple(const FileDigest& digest) {
    return {digest.size, digest.first, digest.second};
}

TEST(FileDigest, TellsApartBytesThatDifferByLittle) {
    const std::string text =
        R"({"topic":[{"name":"Anatomy","lessons":[{"name":"Heart","lessonNumber":12}]}]})";
    // The runs of zero bytes differ only in length, which a hash that just added the bytes up
    // would miss.
    std::vector<std::string> variants{"", std::string(1, '\0'), std::string(2, '\0'), std::string(9, '\0'),
                                      text};
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = text;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            variants.push_back(flipped);
        }
        // Swapping two equal neighbours would give back the text itself, a duplicate that would
        // make the counts below fail.
        if (at + 1 < text.size() && text[at] != text[at + 1]) {
            std::string swapped = text;
            std::swap(swapped[at], swapped[at + 1]);
            variants.push_back(swapped);
        }
    }
    // The same eight bytes moved by a whole word.
    variants.push_back(text.substr(8, 8) + text.substr(0, 8) + text.substr(16));

    std::set<std::tuple<std::size_t, std::uint64_t, std::uint64_t>> firsts;
    // Each hash has to tell all the variants apart alone: in the whole digest, the size or the
    // other hash would hide a collision.
    std::set<std::uint64_t> eachHash[2];
    for (const std::string& bytes : variants) {
        const FileDigest digest = digestOf(bytes);
        EXPECT_EQ(digest, digestOf(std::string(bytes)));
        firsts.insert(asTuple(digest));
        eachHash[0].insert(digest.first);
        eachHash[1].insert(digest.second);
    }
    EXPECT_EQ(firsts.size(), variants.size());
    EXPECT_EQ(eachHash[0].size(), variants.size());
    EXPECT_EQ(eachHash[1].size(), variants.size());
}

TEST(FileDigest, AChangeThatKeepsTheFileSizeIsSaved) {
    AppRun run;
    run.start(today);
    // One-digit numbers keep the length of work.json, so comparing sizes would not show the
    // change. The second 1 repeats an earlier content but not the latest, and must be written
    // again.
    for (const int lessons : {1, 2, 1, 0}) {
        run.myData.work.totalNumberOfLessons = lessons;
        ASSERT_FALSE(run.save(File::work));
        EXPECT_NE(
            run.documents.files["work.json"].find("\"totalNumberOfLessons\":" + std::to_string(lessons)),
            std::string::npos);
    }
    // The fake folder counts writes, renames and removals here but not flushes.
    const int changes = run.documents.changes;
    ASSERT_FALSE(run.save(File::work));
    EXPECT_EQ(run.documents.changes, changes);
}

}  // namespace
}  // namespace varuno
