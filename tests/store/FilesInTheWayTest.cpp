#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

#include "store/DayEntries.h"
#include "store/FakeDocuments.h"
#include "store/Rollover.h"

namespace varuno {
namespace {

namespace fs = std::filesystem;

// A documents folder on the disk, where a file's place may hold a folder, a pipe, a link or a device.
class DiskFolder {
public:
    explicit DiskFolder(const Folder& files = busyFolder()) {
        for (const auto& [name, bytes] : files) put(name, bytes);
    }
    ~DiskFolder() { fs::remove_all(path_); }

    fs::path operator/(std::string_view name) const { return path_ / name; }

    void put(std::string_view name, const std::string& bytes) const { std::ofstream(*this / name) << bytes; }

    std::string bytesOf(std::string_view name) const {
        std::ifstream file(*this / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    MyData load(LoadReport& report) {
        MyData myData;
        report = storage.load(myData, plainScreen(), today);
        return myData;
    }

private:
    static fs::path madeFolder() {
        std::string folder = testing::TempDir() + "in-the-way-XXXXXX";
        EXPECT_TRUE(mkdtemp(folder.data()));
        return folder;
    }

    fs::path path_ = madeFolder();

public:
    Documents documents{path_};
    Storage storage{documents};
};

MyData loadedFrom(const Folder& files) {
    AppRun run(files);
    return run.start(today).myData;
}

TEST(FilesInTheWay, AStartMovesIntoPlaceOnlyAStagedFileThatReadsAsItsRecord) {
    using Make = void (*)(const DiskFolder&, const fs::path&);
    const std::vector<std::pair<std::string, Make>> cases{
        {"work.json.new",
         [](const DiskFolder& folder, const fs::path&) {
             folder.put("work.json.new", folder.bytesOf("work.json").substr(0, 100));
         }},
        {"work.json.new",
         [](const DiskFolder& folder, const fs::path& path) {
             fs::create_directory(path);
             folder.put("work.json.new/notes.txt", "mine");
         }},
        {"work.json.new", [](const DiskFolder&, const fs::path& path) { mkfifo(path.c_str(), 0600); }},
        {"work.json.new",
         [](const DiskFolder& folder, const fs::path& path) {
             folder.put("copy.json", folder.bytesOf("work.json"));
             fs::create_symlink(folder / "copy.json", path);
         }},
        {"listOfJs.json.new",
         [](const DiskFolder& folder, const fs::path&) { folder.put("listOfJs.json.new", "{}"); }},
        {"save.pending",
         [](const DiskFolder& folder, const fs::path& path) {
             fs::create_directory(path);
             folder.put("save.pending/notes.txt", "mine");
         }},
        {"save.pending", [](const DiskFolder& folder,
                            const fs::path& path) { fs::create_symlink(folder / "work.json", path); }},
    };
    const MyData sound = loadedFrom(busyFolder());
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        DiskFolder folder;
        const std::string work = folder.bytesOf("work.json");
        make(folder, folder / name);
        const auto kind = fs::symlink_status(folder / name).type();

        LoadReport report;
        EXPECT_EQ(folder.load(report), sound);
        EXPECT_THAT(report.movedAside,
                    testing::ElementsAre(testing::FieldsAre(name, name + ".damaged", testing::_)));
        EXPECT_EQ(fs::symlink_status(folder / (name + ".damaged")).type(), kind);
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name)));
        EXPECT_EQ(folder.bytesOf("work.json"), work);
    }
}

// Nothing reads them, so nothing is told; but what stands in the way of their save goes.
TEST(FilesInTheWay, AStagedFileOfAFileThatNothingReadsGoesAsideUntold) {
    Folder folder = busyFolder();
    folder["ticked.json.new"] = "no";
    AppRun run(folder);
    EXPECT_THAT(run.start(today).report.movedAside, testing::IsEmpty());
    EXPECT_EQ(run.documents.files["ticked.json.new.damaged"], "no");
    EXPECT_EQ(run.documents.files["ticked.json"], folder["ticked.json"]);
    EXPECT_FALSE(run.documents.files.contains("ticked.json.new"));
}

// A ".new" found at start that does not read as its record never stands for the good file beside it, even
// when the start cannot finish settling.
TEST(FilesInTheWay, AStartThatCannotSettleReadsTheGoodFilesAsTheyStand) {
    const Folder sound = busyFolder();
    const std::vector<std::pair<std::string, void (*)(FakeDocuments&)>> cases{
        {"the first flush", [](FakeDocuments& documents) { documents.failAt(0, 1); }},
        {"every operation", [](FakeDocuments& documents) { documents.failAt(0); }},
        {"setting the torn file aside",
         [](FakeDocuments& documents) { documents.unmovable = "work.json.new"; }},
        {"setting aside a folder in the way of the commit",
         [](FakeDocuments& documents) {
             documents.files["save.pending"] = "";
             documents.notFiles.insert("save.pending");
             documents.unmovable = "save.pending";
         }},
    };
    for (const auto& [failure, fail] : cases) {
        SCOPED_TRACE(failure);
        Folder folder = sound;
        folder["work.json.new"] = sound.at("work.json").substr(0, 100);
        AppRun run(folder);
        fail(run.documents);
        run.start(today);
        EXPECT_EQ(run.myData, loadedFrom(sound));
        EXPECT_THAT(run.report.movedAside, testing::IsEmpty());
        EXPECT_FALSE(run.report.stuck);
        EXPECT_EQ(run.documents.files.at("work.json"), sound.at("work.json"));

        // Once the folder can be written again, the torn file goes out of the way and nothing is lost.
        run.documents.recover();
        run.documents.unmovable.clear();
        run.documents.notFiles.clear();
        EXPECT_FALSE(run.save(allFiles));
        EXPECT_FALSE(run.documents.files.contains("work.json.new"));
        EXPECT_EQ(loadedFrom(run.documents.files), loadedFrom(sound));
    }
}

// What another program puts under the name of a file that a save is about to write, while the app runs, is
// never written through, and goes aside to be told like what a start finds.
TEST(FilesInTheWay, ASaveWritesNothingThroughWhatWasPutInItsWayWhileTheAppRuns) {
    for (const std::string name : {"workForTomorrow.json.new", "save.pending"}) {
        SCOPED_TRACE(name);
        DiskFolder folder;
        LoadReport report;
        MyData myData = folder.load(report);
        folder.put("elsewhere.txt", "mine");
        fs::create_symlink(folder / "elsewhere.txt", folder / name);

        toggleTick(myData, 3);
        EXPECT_FALSE(folder.storage.save(myData, dayListFiles));
        EXPECT_EQ(folder.bytesOf("elsewhere.txt"), "mine");
        EXPECT_THAT(folder.storage.takeSetAside(),
                    testing::ElementsAre(testing::FieldsAre(name, name + ".damaged", testing::_)));
        EXPECT_TRUE(fs::is_symlink(folder / (name + ".damaged")));
        for (const auto& entry : fs::directory_iterator(folder / "")) {
            EXPECT_TRUE(!entry.is_symlink() || entry.path().filename() == name + ".damaged") << entry.path();
        }
        MyData loaded;
        Storage(folder.documents).load(loaded, plainScreen(), today);
        EXPECT_EQ(loaded, myData);
    }
}

// A committed change whose move was cut short never moves into place what took the place of its file.
TEST(FilesInTheWay, WhatTakesThePlaceOfACommittedFileIsNeverMovedIntoPlace) {
    const std::string staged = "workForTomorrow.json.new";
    for (int rank = 0;; ++rank) {
        SCOPED_TRACE(rank);
        AppRun run(busyFolder());
        run.start(today);
        toggleTick(run.myData, 3);
        run.documents.failAt(rank, 1);
        const bool committed = !run.save(dayListFiles);
        if (!run.documents.hasFailed()) break;
        if (!committed || !run.documents.files.contains(staged)) continue;
        run.documents.notFiles.insert(staged);
        run.documents.recover();
        toggleTick(run.myData, 3);
        EXPECT_FALSE(run.save(dayListFiles));
        EXPECT_FALSE(run.documents.notFiles.contains("workForTomorrow.json"));
        EXPECT_THAT(run.storage.takeSetAside(),
                    testing::Contains(testing::FieldsAre(staged, staged + ".damaged", testing::_)));
    }
}

// Their draft is emptied before it is filled again, but never through a link put in its place, and what
// cannot be emptied goes aside rather than stop every save.
TEST(FilesInTheWay, TheKeptDayListsAreOneFolderOnTheDisk) {
    const Folder sound = busyFolder();
    using Make = void (*)(const DiskFolder&);
    const std::vector<std::tuple<std::string, Make, std::string>> cases{
        {"a link to another folder",
         [](const DiskFolder& folder) {
             fs::create_directory(folder / "elsewhere");
             folder.put("elsewhere/workForToday.json", "mine");
             fs::create_directory_symlink(folder / "elsewhere", folder / "kept.part");
         },
         "elsewhere/workForToday.json"},
        {"a folder that holds another file",
         [](const DiskFolder& folder) {
             fs::create_directory(folder / "kept.part");
             folder.put("kept.part/workForToday.json", "half");
             folder.put("kept.part/notes.txt", "mine");
         },
         "kept.part.damaged/notes.txt"},
    };
    for (const auto& [what, make, mine] : cases) {
        SCOPED_TRACE(what);
        DiskFolder folder;
        folder.put("work.json", "{");
        make(folder);
        LoadReport report;
        MyData myData = folder.load(report);
        rollOver(myData, addDays(today, 1));
        EXPECT_FALSE(folder.storage.save(myData, rolloverFiles));

        EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / "kept")));
        for (const char* name : {"workForToday.json", "workForTomorrow.json", "date2.json"})
            EXPECT_EQ(folder.bytesOf("kept/" + std::string(name)), sound.at(name));
        EXPECT_EQ(folder.bytesOf(mine), "mine");
        EXPECT_THAT(folder.storage.takeSetAside(),
                    testing::ElementsAre(testing::FieldsAre("kept.part", "kept.part.damaged", testing::_)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "kept.part")));
    }
}

// Once the user has moved the copies back out of "kept", a later loss keeps its lists there again.
TEST(FilesInTheWay, AnEmptiedKeptFolderOnTheDiskIsTakenAgain) {
    const Folder sound = busyFolder();
    DiskFolder folder;
    folder.put("work.json", "{");
    fs::create_directory(folder / "kept");
    LoadReport report;
    MyData myData = folder.load(report);
    rollOver(myData, addDays(today, 1));
    EXPECT_FALSE(folder.storage.save(myData, rolloverFiles));
    for (const char* name : {"workForToday.json", "workForTomorrow.json", "date2.json"})
        EXPECT_EQ(folder.bytesOf("kept/" + std::string(name)), sound.at(name));
    EXPECT_FALSE(fs::exists(folder / "kept-2"));
}

// Another program that puts a link in the place of the draft once it is made leads no copy out of the folder.
TEST(FilesInTheWay, NoKeptCopyGoesThroughALinkPutInPlaceOfItsDraft) {
    class Swapping : public Documents {
    public:
        using Documents::Documents;
        std::error_code makeFolder(std::string_view name) override {
            const auto error = Documents::makeFolder(name);
            fs::remove(pathOf(name));
            fs::create_directory_symlink(pathOf("elsewhere"), pathOf(name));
            return error;
        }
    };
    DiskFolder folder;
    folder.put("work.json", "{");
    fs::create_directory(folder / "elsewhere");
    // Neither written into nor removed from: a failed keep clears its draft away.
    folder.put("elsewhere/workForToday.json", "mine");
    Swapping documents(folder / "");
    Storage storage(documents);
    MyData myData;
    storage.load(myData, plainScreen(), today);
    rollOver(myData, addDays(today, 1));
    EXPECT_TRUE(storage.save(myData, rolloverFiles));
    EXPECT_EQ(folder.bytesOf("elsewhere/workForToday.json"), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "elsewhere"), fs::directory_iterator()), 1);
}

// A store file that is a link is read through it, and its first save puts a plain file in its place: what
// the link leads to stays as it was.
TEST(FilesInTheWay, AStoreFileThatIsALinkBecomesAPlainFileAtItsFirstSave) {
    DiskFolder folder;
    const std::string sound = folder.bytesOf("workForToday.json");
    fs::rename(folder / "workForToday.json", folder / "elsewhere.json");
    fs::create_symlink(folder / "elsewhere.json", folder / "workForToday.json");
    LoadReport report;
    MyData myData = folder.load(report);
    EXPECT_TRUE(report.movedAside.empty());
    EXPECT_EQ(myData, loadedFrom(busyFolder()));

    toggleTick(myData, 1);
    EXPECT_FALSE(folder.storage.save(myData, dayListFiles));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "workForToday.json")));
    EXPECT_EQ(folder.bytesOf("elsewhere.json"), sound);
    MyData loaded;
    Storage(folder.documents).load(loaded, plainScreen(), today);
    EXPECT_EQ(loaded.workForToday, myData.workForToday);
}

// The documents folder itself may be a link, to another disk say: everything goes through it, the set-aside
// file and the kept copies of the day lists included, and it stays a link.
TEST(FilesInTheWay, ADocumentsFolderThatIsALinkIsUsedThroughIt) {
    DiskFolder folder;
    folder.put("work.json", "{");
    const fs::path link = fs::path(testing::TempDir()) / ("linked-" + std::to_string(getpid()));
    fs::remove(link);
    fs::create_directory_symlink(folder / "", link);
    Documents documents(link);
    Storage storage(documents);
    MyData myData;
    const LoadReport report = storage.load(myData, plainScreen(), today);
    EXPECT_THAT(report.movedAside,
                testing::ElementsAre(testing::FieldsAre("work.json", "work.json.damaged", testing::_)));
    toggleTick(myData, 1);
    EXPECT_FALSE(storage.save(myData, dayListFiles));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(folder.bytesOf("work.json.damaged"), "{");
    EXPECT_TRUE(fs::is_regular_file(folder / "kept/workForToday.json"));
    MyData loaded;
    Storage(folder.documents).load(loaded, plainScreen(), today);
    EXPECT_EQ(loaded.workForToday, myData.workForToday);
    fs::remove(link);
}

TEST(FilesInTheWay, TheLayoutLengthReplacesALinkAndIsWrittenWholeOrNotAtAll) {
    DiskFolder folder;
    LoadReport report;
    folder.load(report);
    folder.put("elsewhere.txt", "mine");
    fs::create_symlink(folder / "elsewhere.txt", folder / "numberOfPixelsBottom.json");
    folder.storage.saveNumberOfPixelsBottom(1920);
    EXPECT_EQ(folder.bytesOf("elsewhere.txt"), "mine");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "numberOfPixelsBottom.json")));
    EXPECT_EQ(folder.bytesOf("numberOfPixelsBottom.json"), "1920");

    Folder files = busyFolder();
    files["numberOfPixelsBottom.json"] = "1000";
    AppRun run(files);
    run.start(today).documents.failAt(0);
    run.storage.saveNumberOfPixelsBottom(123456.5);
    EXPECT_EQ(run.documents.files["numberOfPixelsBottom.json"], "1000");
}

// Far past what reads were once bound to, and the start saves it larger still.
TEST(FilesInTheWay, ALargeStoreLoadsIsSavedAndLoadsAgain) {
    Folder files = busyFolder();
    nlohmann::json work = nlohmann::json::parse(files["work.json"]);
    work.erase("sizeForTodTomPlanning");
    const std::string name = "\"Contracts\"";
    std::string text = work.dump();
    text.replace(text.find(name), name.size(), "\"" + std::string((std::size_t{64} << 20) + 1, 'C') + "\"");
    files["work.json"] = std::move(text);
    DiskFolder folder(files);
    LoadReport report;
    const MyData loaded = folder.load(report);
    EXPECT_THAT(report.movedAside, testing::IsEmpty());
    EXPECT_FALSE(report.saveError);
    EXPECT_GT(fs::file_size(folder / "work.json"), files["work.json"].size());

    MyData again;
    report = Storage(folder.documents).load(again, plainScreen(), today);
    EXPECT_THAT(report.movedAside, testing::IsEmpty());
    EXPECT_EQ(again.work.topic, loaded.work.topic);
}

TEST(FilesInTheWay, AFileFarLargerThanAnyStoreIsSetAsideUnread) {
    const std::vector<std::pair<std::string, void (*)(const fs::path&)>> cases{
        {"work.json",
         [](const fs::path& path) {
             fs::remove(path);
             fs::create_symlink("/dev/zero", path);
         }},
        {"listOfJs.json", [](const fs::path& path) { fs::resize_file(path, Documents::largestFile + 1); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        DiskFolder folder;
        make(folder / name);
        LoadReport report;
        folder.load(report);
        EXPECT_THAT(report.movedAside,
                    testing::ElementsAre(testing::FieldsAre(
                        name, name + ".damaged", std::make_error_code(std::errc::file_too_large))));
        EXPECT_FALSE(report.stuck);
    }
}

}  // namespace
}  // namespace varuno
