#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/FakeDocuments.h"
#include "store/disk/AtomicFiles.h"

namespace varuno {
namespace {

const std::vector<std::string_view> names{"a", "b", "c"};

Folder version(const std::string& bytes) {
    return {{"a", bytes}, {"b", bytes}, {"c", bytes}};
}

std::error_code replaceAll(AtomicFiles& files, const std::string& bytes) {
    return files.replace(std::vector<FileContent>{{"a", bytes}, {"b", bytes}, {"c", bytes}});
}

std::set<Folder> recoveredFromAPowerCut(const FakeDocuments& documents) {
    std::set<Folder> recovered;
    for (const Folder& folder : documents.afterAPowerCut()) {
        FakeDocuments restarted(folder);
        EXPECT_FALSE(AtomicFiles(restarted, names).settle());
        recovered.insert(restarted.files);
    }
    return recovered;
}

// A kill leaves changes that the next run sees but that the disk may not have yet.
TEST(AtomicFiles, APowerCutNeverMixesTwoChangesEvenAfterAKill) {
    constexpr int moreThanAnySave = 20;
    for (int kill = 0; kill < moreThanAnySave; ++kill) {
        for (int cut = 0; cut < moreThanAnySave; ++cut) {
            SCOPED_TRACE(testing::Message() << "killed at " << kill << ", cut at " << cut);
            FakeDocuments documents(version("first"));
            AtomicFiles killed(documents, names);
            documents.failAt(kill);
            replaceAll(killed, "second");

            AtomicFiles restarted(documents, names);
            documents.failAt(cut);
            const auto error = replaceAll(restarted, "third");
            const auto possible = error ? std::set{version("first"), version("second"), version("third")}
                                        : std::set{version("third")};
            ASSERT_THAT(recoveredFromAPowerCut(documents), testing::IsSubsetOf(possible));
        }
    }
}

// Reading back what this run has just committed could only fail, and setting it aside would undo half the
// change while the save is told as done.
TEST(AtomicFiles, MovesItsOwnCommittedFilesWithoutReadingThemAgain) {
    constexpr int moreThanAnySave = 20;
    const auto readsAsNothing = [](std::string_view, std::string_view) { return false; };
    for (int rank = 0; rank < moreThanAnySave; ++rank) {
        SCOPED_TRACE(testing::Message() << "failed at " << rank);
        FakeDocuments documents(version("first"));
        AtomicFiles files(documents, names, readsAsNothing);
        documents.failAt(rank, 1);
        const auto error = replaceAll(files, "second");
        documents.recover();
        EXPECT_FALSE(files.settle());
        if (!error) {
            EXPECT_EQ(documents.files, version("second"));
        }
        EXPECT_THAT(documents.files, testing::AnyOf(version("first"), version("second")));
        EXPECT_FALSE(replaceAll(files, "third"));
        EXPECT_EQ(documents.files, version("third"));
    }
}

// A commit whose reply was lost is the same commit: whatever cuts its save short, no run mixes it with
// another, and the files this run wrote are never taken for another program's.
TEST(AtomicFiles, ACommitToldFailedNeverMixesTwoChanges) {
    constexpr int moreThanAnySave = 20;
    for (int kill = 0; kill < moreThanAnySave; ++kill) {
        for (int cut = 0; cut < moreThanAnySave; ++cut) {
            SCOPED_TRACE(testing::Message() << "killed at " << kill << ", cut at " << cut);
            FakeDocuments documents(version("first"));
            AtomicFiles killed(documents, names);
            documents.lostReplyOf = "save.pending";
            documents.failAt(kill);
            const auto killedError = replaceAll(killed, "second");
            // Told done, the change is there to stay, even if its files are not all in place yet.
            if (!killedError) {
                EXPECT_THAT(recoveredFromAPowerCut(documents), testing::ElementsAre(version("second")));
            }
            EXPECT_THAT(killed.takeSetAside(), testing::IsEmpty());

            AtomicFiles restarted(documents, names);
            documents.failAt(cut);
            const auto error = replaceAll(restarted, "third");
            const auto possible = error ? std::set{version("first"), version("second"), version("third")}
                                        : std::set{version("third")};
            ASSERT_THAT(recoveredFromAPowerCut(documents), testing::IsSubsetOf(possible));
            EXPECT_THAT(restarted.takeSetAside(), testing::IsEmpty());
        }
    }
}

// Between the commit told failed and the look at it, another program, a sync say, replaced or removed the
// file that the commit made: the commit counts as not made, and the ".new" files that this run wrote for it
// are its own to drop, never set aside as another's.
TEST(AtomicFiles, TheFilesOfACommitFoundNotMadeAreDroppedAndNotSetAside) {
    struct Documents : FakeDocuments {
        using FakeDocuments::FakeDocuments;
        std::error_code rename(std::string_view from, std::string_view to) override {
            const auto error = FakeDocuments::rename(from, to);
            if (!error || from != lostReplyOf) return error;
            files.erase(std::string(to));
            if (theirs) files[std::string(to)] = *theirs;
            return error;
        }
        std::optional<std::string> theirs;
    };
    for (const std::optional<std::string>& theirs :
         {std::optional<std::string>("theirs"), std::optional<std::string>()}) {
        SCOPED_TRACE(theirs ? "replaced" : "removed");
        Documents documents(version("first"));
        documents.lostReplyOf = "save.pending";
        documents.theirs = theirs;
        AtomicFiles files(documents, names);
        EXPECT_EQ(replaceAll(files, "second"), std::make_error_code(std::errc::io_error));
        EXPECT_THAT(files.takeSetAside(), testing::IsEmpty());
        Folder expected{{"b", "first"}, {"c", "first"}};
        if (theirs) expected["a"] = *theirs;
        EXPECT_EQ(documents.files, expected);

        documents.lostReplyOf.clear();
        EXPECT_FALSE(replaceAll(files, "third"));
        EXPECT_THAT(files.takeSetAside(), testing::IsEmpty());
        EXPECT_EQ(documents.files, version("third"));
    }
}

}  // namespace
}  // namespace varuno
