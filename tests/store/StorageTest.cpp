/*
 * Tests that the store survives kills, failed writes, failed reads and damaged files without
 * losing or half applying a change. An AppRun starts the app on an in-memory folder, FakeDocuments
 * makes a chosen operation fail, and a restart on the files left behind shows what a user would
 * find. Many tests repeat a scenario with the fault one operation later each time, until the
 * scenario ends before the fault is reached. Others check what a damaged file is replaced with,
 * where its bytes go, and which copies are kept so that the user can put them back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

#include "store/BusyStore.h"
#include "store/Export.h"
#include "store/FakeDocuments.h"
#include "store/JEdits.h"
#include "store/LessonEdits.h"
#include "store/LessonForm.h"
#include "store/json/Json.h"

namespace varuno {
namespace {

using nlohmann::json;

// Starts the app on a copy of the folder and gives the files as that start leaves them, so a
// change still to be finished or dropped is settled in the result. It also checks that nothing was
// set aside and that the save went through. Being a function with a result, it can use EXPECT but
// not ASSERT.
Folder afterRestart(const Folder& folder) {
    AppRun run(folder);
    run.start(today);
    EXPECT_THAT(run.report.movedAside, testing::IsEmpty());
    EXPECT_FALSE(run.report.saveError);
    return run.documents.files;
}

// Changes four files.
std::error_code editAndSave(AppRun& run) {
    EXPECT_EQ(editJ(run.myData, 0, 0, JEdit::Modify, "1"), JOutcome::Accepted);
    return run.save(jEditFiles);
}

// The folder as it stands when the edit was saved without a fault, which is the "after" that the
// interrupted saves are compared with.
Folder editedFolder() {
    AppRun run(busyFolder());
    EXPECT_FALSE(editAndSave(run.start(today)));
    return run.documents.files;
}

TEST(Storage, TheFirstStartCreatesEveryFile) {
    json files;
    for (const auto& [name, bytes] : afterRestart({})) files[name] = json::parse(bytes);
    // The hundred flags are texts, not JSON booleans. The file is then dropped, so that the
    // literal below need not spell them out.
    EXPECT_EQ(files["ticked.json"], json(std::vector<std::string>(100, "false")));
    files.erase("ticked.json");
    // The sizes depend on the screen, so only their presence is checked: erase gives 1 for a
    // member that was there. Removing them also lets the rest be compared exactly.
    for (std::size_t i = 0; i < numberOfFontSizes; ++i)
        EXPECT_EQ(files["work.json"].erase(nameOf(static_cast<FontSize>(i))), 1U);

    // The comparison is of the whole folder, so a file or member too many fails as surely as one
    // missing.
    EXPECT_EQ(files, R"({
        "work.json": {"totalNumberOfLessons":0,"topic":[],"newLesson":[],"lesson":[],"dates":[],"day":[],
            "month":[],"year":[],"isDoneToday":[],"firstTime":"true","showInModifyJ":"true",
            "firstTimeCreate":"true","firstTimeCreate2":"true","tuto11WFT":"true","tuto1WFT":"true",
            "tuto2WFT":"true","tutoNL":"true","tutoPlanning1":"true","mustCheckIfListAssociated":"false"},
        "workForToday.json": {"topic":[],"lesson":[],"numberOfLessonsToRevise":0,"listOfTopics":["badArgument"]},
        "workForTomorrow.json":
            {"topic":[],"lesson":[],"numberOfLessonsToRevise":0,"listOfTopics":["badArgument"]},
        "listOfJs.json": [{"name":"1","days":[2,4,7,12,20,34,49,70,91,112,133,154]},
            {"name":"2","days":[3,10,30,60,90,120,150]}],
        "selectedList.json": {"numero":1,"name":"1"},
        "date2.json": {},
        "positionOfButtons.json": {"homePage":"Work of the day","homePageX":180,"workForTodayXPosition":135,
            "newLessonXPosition":405,"allLessonsXPosition":675,"planningXPosition":945,"homePageY":675},
        "numberOfLessons.json": {"number":0},
        "toRepeatTomorrow.json": {"date":"0","lesson":[],"topic":[]},
        "date3.json": {"date":0},
        "date4.json": {"date":0},
        "position.json": {"lesson":[],"topic":[]},
        "todayPlanning.json": {"lesson":[],"topic":[],"hour":[],"minute":[],"hour1":[],"minute1":[],"y":[]},
        "tomorrowPlanning.json": {"lesson":[],"topic":[],"hour":[],"minute":[],"hour1":[],"minute1":[],"y":[]},
        "todayTimeTable.json": {"lesson":[],"topic":[],"hour":[],"minute":[],"hour1":[],"minute1":[]},
        "toBeDeletedInWorkForTomorrow.json": {"lesson":[],"topic":[]}})"_json);
}

TEST(Storage, WritesNothingThatIsAlreadyOnDisk) {
    Folder folder = busyFolder();
    folder["numberOfPixelsBottom.json"] = "1920";
    AppRun run(folder);
    EXPECT_FALSE(run.start(today).save(allFiles));
    run.storage.saveNumberOfPixelsBottom(1920);
    // The fake counts the changes made to its files, which shows a rewrite with the same bytes
    // that a comparison of the contents would miss.
    EXPECT_EQ(run.documents.changes, 0);

    run.storage.saveNumberOfPixelsBottom(2000.5);
    EXPECT_EQ(run.documents.files["numberOfPixelsBottom.json"], "2000.5");
}

TEST(Storage, CalibratesAgainOnlyWithoutTheNewestSize) {
    const auto workAfterStartWithout = [](const char* size) {
        Folder folder = busyFolder();
        json work = json::parse(folder["work.json"]);
        // A size that no calibration would leave. It goes back to its old value if the start
        // calibrates, which the first expectation below needs.
        work["size30"] = 7;
        work.erase(size);
        folder["work.json"] = work.dump();
        return json::parse(afterRestart(folder)["work.json"]);
    };
    EXPECT_EQ(workAfterStartWithout("sizeForTodTomPlanning"), json::parse(busyFolder()["work.json"]));
    // The newest size is present here, so the start takes the sizes as complete and does not add
    // the missing one.
    EXPECT_FALSE(workAfterStartWithout("size60").contains("size60"));
}

TEST(Storage, AKillAtAnyMomentLeavesTheStateBeforeOrAfter) {
    const Folder before = busyFolder();
    const Folder after = editedFolder();
    std::string outcomes;
    // The rank is the operation at which the disk begins to fail. The loop has no bound of its
    // own: it ends at the first rank that the save does not reach.
    for (int rank = 0;; ++rank) {
        AppRun killed(before);
        // The failure is set after the start, so the ranks count the operations of the save alone.
        killed.start(today).documents.failAt(rank);
        // Past the commit the save is told as done, and the kills go on through the moves and the last flush.
        std::ignore = editAndSave(killed);
        if (!killed.documents.hasFailed()) break;

        const Folder recovered = afterRestart(killed.documents.files);
        // A mixture of old and new files equals neither folder, so this is what shows a change
        // applied in part.
        ASSERT_THAT(recovered, testing::AnyOf(before, after)) << rank;
        outcomes += recovered == before ? 'b' : 'a';

        // The recovery may be killed too, and it reads the same state where it cannot write.
        for (int recoveryRank = 0;; ++recoveryRank) {
            AppRun next(killed.documents.files);
            next.documents.failAt(recoveryRank);
            next.start(today);
            // What the interrupted start holds in memory must already be the recovered state, even
            // though it could not bring the files up to it.
            for (const File file : everyFile)
                ASSERT_EQ(toJson(next.myData, file), recovered.find(nameOf(file))->second);
            // A further start on what the killed recovery left must end in the same state, so
            // recovery can be broken off and begun again.
            ASSERT_EQ(afterRestart(next.documents.files), recovered) << rank << ", " << recoveryRank;
            if (!next.documents.hasFailed()) break;
        }
    }
    // One switch from b to a means a single moment of commit: kills before it lose the change, and
    // kills from then on keep it.
    EXPECT_THAT(outcomes, testing::MatchesRegex("b+a+"));
}

// A change told as lost but found again at the next start would be undone by the user's second try.
TEST(Storage, TellsAFailedSaveOnlyWhenTheChangeWasNotCommittedAndFinishesItWithTheNextOne) {
    const Folder before = busyFolder();
    const Folder after = editedFolder();
    std::string outcomes;
    // A fault that passes after one or two operations tests the retries and the cleaning up after
    // a failure, which a disk that stays broken never lets succeed.
    for (const int failures : {1, 2, FakeDocuments::forever}) {
        for (int rank = 0;; ++rank) {
            AppRun run(before);
            run.start(today).documents.failAt(rank, failures);
            const auto error = editAndSave(run);
            if (!run.documents.hasFailed()) break;
            EXPECT_THAT(error, testing::AnyOf(std::error_code{}, FakeDocuments::failure)) << rank;
            const Folder restarted = afterRestart(run.documents.files);
            EXPECT_THAT(restarted, testing::AnyOf(before, after)) << rank;
            const bool isCommitted = restarted == after;
            // Here s is a save told as done, u one told as failed though the restart finds its
            // change, and f one told as failed and not found.
            outcomes += !error ? 's' : isCommitted ? 'u' : 'f';
            EXPECT_TRUE(error || isCommitted) << rank;

            run.documents.recover();
            // The save names a file that the edit did not touch, yet the edit must reach the disk
            // with it: what a failed save left over is the business of the next one.
            EXPECT_FALSE(run.save(File::selectedList));
            EXPECT_EQ(run.documents.files, after) << rank;
        }
    }
    // Only a commit that could not be flushed is told though a start finds it: a power cut could take it
    // back.
    EXPECT_THAT(outcomes, testing::MatchesRegex("(f+us+){3}"));
}

// A network file system may make a rename and lose its reply. A commit told failed is then looked at: one
// that was made is finished, with nothing of its own set aside, and one that could not be looked at is
// settled by the next save or start. A tick, and the rollover of a start, which would otherwise come back
// twice.
TEST(Storage, ACommitMadeButToldFailedIsFinishedWithoutSettingItsOwnFilesAside) {
    struct Change {
        const char* name;
        DateParts day;
        std::function<void(MyData&)> make;
        Files files;
    };
    const DateParts nextDay = addDays(today, 1);
    const std::vector<Change> changes{
        {"a tick", today, [](MyData& myData) { toggleTick(myData, 3); }, dayListFiles},
        {"a rollover at start", nextDay, [=](MyData& myData) { rollOver(myData, nextDay); }, rolloverFiles}};
    struct Fault {
        const char* name;
        int failedLooks;
        bool isToldFailed;
    };
    // The first two faults are settled within the save, by looking whether the rename was made.
    // With looks that keep failing, the save cannot know and must tell the failure.
    const std::vector<Fault> faults{{"the reply lost", 0, false},
                                    {"a look that passes on a second try", 1, false},
                                    {"looks that keep failing", FakeDocuments::forever, true}};
    const Folder before = busyFolder();
    for (const auto& [name, day, make, files] : changes) {
        AppRun sound(before);
        make(sound.start(day).myData);
        ASSERT_FALSE(sound.save(files));
        const Folder after = sound.documents.files;
        // The change must alter this list, or the comparisons below would pass without proving
        // anything.
        ASSERT_NE(after.at("workForTomorrow.json"), before.at("workForTomorrow.json")) << name;

        for (const auto& [fault, failedLooks, isToldFailed] : faults) {
            SCOPED_TRACE(testing::Message() << name << ", " << fault);
            AppRun run(before);
            make(run.start(day).myData);
            // The fake makes the rename of this file and then tells it as failed.
            run.documents.lostReplyOf = "save.pending";
            run.documents.failuresAfterTheLostReply = failedLooks;
            EXPECT_EQ(run.save(files),
                      isToldFailed ? std::make_error_code(std::errc::io_error) : std::error_code{});
            // The files that the change itself put in place must not be mistaken for foreign ones
            // in the way.
            EXPECT_THAT(run.storage.takeSetAside(), testing::IsEmpty());
            EXPECT_EQ(afterRestart(run.documents.files), after);

            // The disk is well again, and still loses the replies.
            run.documents.failuresAfterTheLostReply = 0;
            run.documents.failReadsAt(0, 0);
            EXPECT_FALSE(run.save(File::selectedList));
            EXPECT_THAT(run.storage.takeSetAside(), testing::IsEmpty());
            EXPECT_EQ(run.documents.files, after);
        }

        // Killed at any step of the save or of what follows the lost reply, it leaves the state whole.
        for (int rank = 0;; ++rank) {
            AppRun killed(before);
            make(killed.start(day).myData);
            killed.documents.lostReplyOf = "save.pending";
            killed.documents.failAt(rank);
            std::ignore = killed.save(files);
            if (!killed.documents.hasFailed()) break;
            EXPECT_THAT(killed.storage.takeSetAside(), testing::IsEmpty()) << name << ", killed at " << rank;
            ASSERT_THAT(afterRestart(killed.documents.files), testing::AnyOf(before, after))
                << name << ", killed at " << rank;
        }
    }
}

TEST(Storage, UndoingAChangeWhoseSaveFailedLateReachesTheDisk) {
    const Folder before = busyFolder();
    for (int rank = 0;; ++rank) {
        AppRun run(before);
        run.start(today).documents.failAt(rank);
        toggleTick(run.myData, 3);
        // The save may tell success or failure, depending on the rank. What counts is that the
        // next one does not trust its idea of the disk from before the fault.
        std::ignore = run.save(dayListFiles);
        if (!run.documents.hasFailed()) break;
        run.documents.recover();
        // A second toggle takes the tick back, so the data equals what was first loaded. If that
        // were taken for what is on the disk, nothing would be written and the tick would come
        // back at the next start.
        toggleTick(run.myData, 3);
        EXPECT_FALSE(run.save(dayListFiles));
        EXPECT_EQ(run.documents.files, before) << rank;
    }
}

// A change committed at the last run, its lessons in place and its day lists still staged; without
// "save.pending", that change stands to be finished, and with it, dropped.
Folder committedButNotMoved() {
    const Folder before = busyFolder();
    Folder folder = before;
    const Folder after = editedFolder();
    // The new lessons in place are the sign of the commit. The other three files wait beside the
    // old ones under names ending in ".new".
    folder["work.json"] = after.at("work.json");
    for (const char* name : {"workForToday.json", "workForTomorrow.json", "listOfJs.json"})
        folder[std::string(name) + ".new"] = after.at(name);
    return folder;
}

Folder notCommitted() {
    Folder folder = committedButNotMoved();
    // The new lessons still wait as "save.pending" and the old ones are in place, so a start must
    // drop the staged lists.
    folder["save.pending"] = folder["work.json"];
    folder["work.json"] = busyFolder().at("work.json");
    return folder;
}

// A look or a read that fails is no sign of damage: tried again, it may pass; if it does not, the start
// writes nothing and tells it, and never leaves a change half applied.
TEST(Storage, AFailedReadAtStartSetsNothingAsideAndLeavesNoChangeHalfApplied) {
    const std::vector<std::pair<std::string, Folder>> cases{
        {"sound", busyFolder()}, {"committed", committedButNotMoved()}, {"not committed", notCommitted()}};
    for (const auto& [state, folder] : cases) {
        // What a start without faults makes of this folder: the change finished if it was
        // committed, and dropped if not.
        const Folder settled = afterRestart(folder);
        // The number of failures in a row, whether looks at a file fail as well as reads, and
        // whether a read throws for want of memory instead of giving an error.
        struct Failures {
            int count;
            bool looksFail;
            bool throws;
        };
        for (const auto& [failures, looksFail, throws] : {Failures{1, true, false},
                                                          {FakeDocuments::forever, true, false},
                                                          {FakeDocuments::forever, false, false},
                                                          {1, false, true},
                                                          {FakeDocuments::forever, false, true}}) {
            const std::errc reason = throws ? std::errc::not_enough_memory : std::errc::io_error;
            for (int rank = 0;; ++rank) {
                SCOPED_TRACE(testing::Message() << state << ", " << failures << " failures from " << rank
                                                << (looksFail ? "" : " of the reads alone")
                                                << (throws ? ", short of memory" : ""));
                AppRun run(folder);
                run.documents.looksFail = looksFail;
                run.documents.readsThrow = throws;
                run.documents.failReadsAt(rank, failures);
                run.start(today);
                if (!run.documents.hasFailedAReadOrLook()) break;
                EXPECT_THAT(run.report.movedAside, testing::IsEmpty());
                EXPECT_FALSE(run.report.stuck);
                // One failure is made good by trying again, so the app starts as if nothing had
                // happened.
                if (failures == 1) {
                    EXPECT_FALSE(run.report.unreadable);
                    EXPECT_EQ(run.myData, AppRun(settled).start(today).myData);
                }
                // When the fault outlasts the tries, the start names its reason and later saves
                // are refused with the same one. Otherwise data that was never loaded could be
                // written over the user's files.
                if (run.report.unreadable) {
                    EXPECT_EQ(run.report.unreadable->error, reason);
                    EXPECT_EQ(run.save(allFiles), reason);
                }
                // Once the disk is well, the next start comes to the same files as one that never
                // met the fault.
                ASSERT_EQ(afterRestart(run.documents.files), settled);
            }
        }
    }

    // A damaged file read before the one that fails waits where it stands, to be read again with the rest.
    Folder damaged = busyFolder();
    damaged["workForToday.json"] = "{";
    for (int rank = 0;; ++rank) {
        SCOPED_TRACE(testing::Message() << "damaged, failures from " << rank);
        AppRun run(damaged);
        run.documents.failReadsAt(rank);
        run.start(today);
        if (!run.documents.hasFailedAReadOrLook()) break;
        // At some ranks the start gets by without the read that failed. Only the starts that
        // report an unreadable file are checked here.
        if (!run.report.unreadable) continue;
        EXPECT_THAT(run.report.movedAside, testing::IsEmpty());
        // Not even the damaged file has moved, although it may have been read before the failure.
        EXPECT_EQ(run.documents.files, damaged);
    }
}

// A passing fault of the disk is given the time to pass, and a start where nothing fails waits for nothing.
TEST(Storage, PausesOnlyBetweenTheTriesOfAFailedRead) {
    // Two failures cost two pauses and the read still succeeds, so a file is tried at least three
    // times.
    for (const auto& [failures, pauses] : {std::pair{0, 0}, {1, 1}, {2, 2}}) {
        AppRun run(busyFolder());
        run.documents.failReadsAt(0, failures);
        run.start(today);
        EXPECT_EQ(run.documents.pauses, pauses) << failures;
        EXPECT_FALSE(run.report.unreadable) << failures;
    }
}

TEST(Storage, DefaultsThatCouldNotBeSavedGoWithTheNextSave) {
    AppRun run;
    run.documents.failAt(0);
    EXPECT_EQ(run.start(today).report.saveError, FakeDocuments::failure);
    run.documents.recover();
    // Only the lessons are asked for, but the defaults that the start could not write go along,
    // and the folder ends up like that of a first start.
    EXPECT_FALSE(run.save(File::work));
    EXPECT_EQ(run.documents.files, afterRestart({}));
}

TEST(Storage, MovesADamagedFileAside) {
    // Brackets nested this deep would exhaust the stack of a reader that recursed without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // Besides broken JSON, the cases hold sound JSON of the wrong shape: a lesson without its
    // number, a count beyond the largest allowed, an empty set of lists, and a day such as 31
    // February that does not exist. Invalid UTF-8 and deep nesting are refused even in members
    // that the app does not know.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"work.json", ""},
        {"work.json", R"({"topic":[{"name":"Anat)"},
        {"work.json", "[1]"},
        {"work.json", "{}"},
        {"work.json", R"({"topic":"none"})"},
        {"work.json", R"({"topic":[{"name":"A","lessons":[{"name":"a"}]}]})"},
        {"work.json", R"({"topic":[{"name":"A","lessons":[{"name":"a","lessonNumber":1,"dates":[3]}]}]})"},
        {"work.json", R"({"topic":[],"totalNumberOfLessons":9223372036854775807})"},
        {"work.json", "{\"topic\":[],\"newTopic\":\"\xff\"}"},
        {"work.json", R"({"topic":[],"deep":)" + deep + "}"},
        {"workForToday.json", "null"},
        {"workForTomorrow.json", R"({"topic":[null]})"},
        {"listOfJs.json", "[]"},
        {"listOfJs.json", R"([{"name":"1","days":[{}]}])"},
        {"date2.json", R"({"date":"31/2/2025","day":31,"month":2,"year":2025})"},
        {"date2.json", R"({"date":0})"},
        {"selectedList.json", "7"},
        {"positionOfButtons.json", deep},
    };
    const Folder sound = busyFolder();
    for (const auto& [name, bytes] : cases) {
        // Cut to 80 characters, so that a failure does not print the 200,000 brackets.
        SCOPED_TRACE(name + ": " + bytes.substr(0, 80));
        AppRun run(sound);
        run.documents.files[name] = bytes;
        // The name for the damaged file is already taken by one from before, which must not be
        // overwritten. The new one therefore gets "-2".
        run.documents.files[name + ".damaged"] = "earlier";
        run.start(today);

        EXPECT_THAT(run.report.movedAside,
                    testing::ElementsAre(testing::FieldsAre(name, name + ".damaged-2", testing::_)));
        EXPECT_EQ(run.documents.files[name + ".damaged"], "earlier");
        EXPECT_EQ(run.documents.files[name + ".damaged-2"], bytes);
        // The replacement chosen at this start was also written: a second start loads the same
        // data from the disk and sets nothing aside.
        EXPECT_EQ(AppRun(afterRestart(run.documents.files)).start(today).myData, run.myData);
    }
}

TEST(Storage, LeavesAloneWhatStandsInPlaceOfAFileThatNothingReads) {
    Folder folder = busyFolder();
    // Neither this text nor the empty one below is JSON, but no content of these two files is
    // used, so they are not judged as damaged.
    folder["ticked.json"] = "false,";
    folder["date3.json"] = "";
    AppRun run(folder);
    EXPECT_THAT(run.start(today).report.movedAside, testing::IsEmpty());
    EXPECT_FALSE(editAndSave(run));
    EXPECT_EQ(run.documents.files["ticked.json"], "false,");
    EXPECT_EQ(run.documents.files["date3.json"], "");
    EXPECT_FALSE(run.documents.files.contains("ticked.json.damaged"));
}

TEST(Storage, ALoadAfterReadingAheadReadsNothingAgainAndTellsWhatTheReadFound) {
    Folder folder = busyFolder();
    folder["listOfJs.json"] = "[]";
    AppRun alone(folder);
    alone.start(today);

    AppRun ahead(folder);
    // The thread is joined before the files change, so the whole reading is over by then.
    std::thread([&] { ahead.storage.readAhead(); }).join();
    // Nothing reads them again.
    for (const auto& [name, bytes] : folder) ahead.documents.files[name] = "damaged";
    ahead.start(today);

    EXPECT_EQ(ahead.myData, alone.myData);
    EXPECT_THAT(ahead.report.movedAside, testing::ElementsAre(testing::FieldsAre(
                                             "listOfJs.json", "listOfJs.json.damaged", testing::_)));
    // The copy set aside holds "[]", the bytes read ahead, and not the "damaged" that has since
    // taken their place.
    EXPECT_EQ(ahead.documents.files["listOfJs.json.damaged"], "[]");
}

TEST(Storage, StartsOnAConsistentStoreWhicheverFileIsLost) {
    // Each file lost is made up from the others. Today's list comes back whole from the entries of
    // tomorrow that repeat it. Without tomorrow's list, today's entries are repeated under their
    // own numbers and those due tomorrow follow as 4 and 5. Without the date, the repeats keep
    // their numbers 3 to 5, and what was planned is worked out again as 6 and 7.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"work.json", " | "},
        {"workForToday.json", dayLists(busyStore())},
        {"listOfJs.json", dayLists(busyStore())},
        {"workForTomorrow.json",
         "Anatomy(Heart#1x Lungs#2+1) Law(Torts#3) | Anatomy(Heart#1>1x Lungs#2>2+1 Lungs#4) Law(Torts#3>3 "
         "Contracts#5)"},
        {"date2.json",
         "Anatomy(Heart#1x Lungs#2+1) Law(Torts#3) | Anatomy(Heart#3>1x Lungs#4>2+1 Lungs#6) Law(Torts#5>3 "
         "Contracts#7)"},
    };
    for (const auto& [name, lists] : cases) {
        SCOPED_TRACE(name);
        AppRun damaged(busyFolder());
        damaged.documents.files[name] = "{";
        // As after a kill right after the file was moved aside.
        AppRun absent(busyFolder());
        absent.documents.files.erase(name);
        // A damaged file and a missing one must lead to the same lists, or a kill between setting
        // a file aside and replacing it would change the outcome.
        for (AppRun* run : {&damaged, &absent}) {
            EXPECT_EQ(dayLists(run->start(today).myData), lists);
            EXPECT_EQ(run->myData.date2.date, today);
            // This holds even when the lessons themselves are lost, so a new lesson does not get a
            // number that the old ones bear.
            EXPECT_EQ(run->myData.work.totalNumberOfLessons, 4);
        }
    }
}

TEST(Storage, FindsTodaysLessonsWhenBothListsAreLost) {
    AppRun run(busyFolder());
    run.documents.files["workForToday.json"] = run.documents.files["workForTomorrow.json"] = "";
    // The dates of the lessons still tell what is due, but the tick on Heart and the overdue entry
    // of Lungs stood only in the lists and do not come back.
    EXPECT_EQ(dayLists(run.start(today).myData),
              "Anatomy(Heart#1) Law(Torts#2) | Anatomy(Heart#1>1 Lungs#2) Law(Torts#3>2 Contracts#4)");
}

// The two lists mean nothing without the day they were made for, so the three files are kept and
// put back together.
const std::vector<std::string> keptLists{"workForToday.json", "workForTomorrow.json", "date2.json"};

// Puts back the lessons, mended, and the lists kept in that folder, as the user is told to.
Folder putBack(Folder folder, const Folder& sound, const std::string& keptFolder) {
    folder["work.json"] = sound.at("work.json");
    folder.erase("work.json.damaged");
    for (const std::string& name : keptLists) {
        // at() throws when a copy is missing, so an incomplete set fails the test here instead of
        // passing as an empty file.
        folder[name] = folder.at(keptFolder + "/" + name);
        folder.erase(keptFolder + "/" + name);
    }
    return folder;
}

// A run that has started without its lessons. The sound lists are still on the disk, while those
// in memory are empty, and the next save that touches them decides their fate.
std::unique_ptr<AppRun> withLessonsLost(const Folder& sound) {
    auto run = std::make_unique<AppRun>(sound);
    run->documents.files["work.json"] = "{";
    run->start(today);
    return run;
}

// Without its lessons, a start would empty the day lists and lose their ticks, time slots and repeats.
TEST(Storage, ALostLessonFilePutBackFindsEveryEntryAsItStood) {
    const Folder sound = busyFolder();
    const auto damaged = withLessonsLost(sound);
    EXPECT_EQ(dayLists(damaged->myData), " | ");
    // This save concerns neither the lessons nor the lists, so it must not write the empty lists
    // of the memory over the full ones on the disk.
    EXPECT_FALSE(damaged->save(File::selectedList));
    Folder startedAgain = afterRestart(damaged->documents.files);
    startedAgain["work.json"] = sound.at("work.json");
    startedAgain.erase("work.json.damaged");
    // Nothing needed to be copied: after the mended lessons are put back, the folder equals the
    // sound one, with no kept copies left in it.
    EXPECT_EQ(startedAgain, sound);

    // A change that rewrites the lists or the lessons keeps the lists first, with their day.
    const std::vector<std::pair<std::function<void(MyData&)>, Files>> changes{
        {[](MyData& myData) { learn(myData, "Law", "Trusts", daysAgo(3), 1); }, File::work},
        {[](MyData& myData) { rollOver(myData, addDays(today, 1)); }, rolloverFiles},
    };
    for (const auto& [change, files] : changes) {
        const auto run = withLessonsLost(sound);
        change(run->myData);
        EXPECT_FALSE(run->save(files));
        Folder folder = putBack(run->documents.files, sound, "kept");
        // The emptied folder is still an entry of its own and would spoil the comparison with the
        // sound one.
        folder.erase("kept");
        EXPECT_EQ(afterRestart(folder), sound);
    }
}

// Drops the folders of copies together with their contents, including the one still being filled,
// to leave the rest of the store for comparison.
Folder withoutKeptCopies(Folder folder) {
    std::erase_if(folder, [](const auto& file) { return file.first.starts_with("kept"); });
    return folder;
}

// Whatever a power cut leaves, a folder of copies that bears its name is whole, and nothing else of the save
// reached the disk before it.
void expectKeptBeforeTheSave(const Folder& sound, const std::set<Folder>& before,
                             const FakeDocuments& documents) {
    std::set<Folder> beforeTheSave;
    for (const Folder& folder : before) beforeTheSave.insert(withoutKeptCopies(folder));
    // A power cut can keep some unflushed operations and lose others, so there are several
    // possible folders and each one has to hold.
    for (const Folder& folder : documents.afterAPowerCut()) {
        bool isKept = false;
        for (const auto& [name, _] : folder) {
            // Picks out the finished folders, "kept" or "kept-2", by their own entries. Paths
            // within them and the unfinished "kept.part" are passed over.
            if (name.find('/') != std::string::npos || (name != "kept" && !name.starts_with("kept-")))
                continue;
            isKept = true;
            for (const std::string& list : keptLists) {
                const auto copy = folder.find(name + "/" + list);
                EXPECT_EQ(copy != folder.end() ? copy->second : "none", sound.at(list)) << name;
            }
        }
        // Without a finished set of copies, the rest must match a state possible before the save.
        // This is the order to keep: copies flushed first, then the first change to the store.
        EXPECT_TRUE(isKept || beforeTheSave.contains(withoutKeptCopies(folder)));
    }
}

// A kill while the lists are kept, then a start and a change, leave a whole set of copies where the user is
// told to look for them, and nothing that could be taken for one.
TEST(Storage, KeptCopiesAreThereWholeOrNotAtAllWhereverAKillStopsThem) {
    const Folder sound = busyFolder();
    const MyData loadedSound = AppRun(sound).start(today).myData;
    for (int rank = 0;; ++rank) {
        const auto run = withLessonsLost(sound);
        rollOver(run->myData, addDays(today, 1));
        run->documents.failAt(rank);
        // Taken before the save begins, as the writes of the start itself may not all be flushed
        // yet.
        const std::set<Folder> before = run->documents.afterAPowerCut();
        std::ignore = run->save(rolloverFiles);
        if (!run->documents.hasFailed()) break;
        SCOPED_TRACE(testing::Message() << "a kill at " << rank);
        expectKeptBeforeTheSave(sound, before, run->documents);
        for (const auto& [name, bytes] : run->documents.files) {
            for (const std::string& list : keptLists) {
                // Copies in "kept.part" may be cut short. Under any other folder they must have
                // the bytes of the sound lists, or a user could put back a broken one.
                if (name.ends_with("/" + list) && !name.starts_with("kept.part/")) {
                    EXPECT_EQ(bytes, sound.at(list)) << name << " after a kill at " << rank;
                }
            }
        }

        AppRun later(run->documents.files);
        rollOver(later.start(today).myData, addDays(today, 1));
        // The second run finishes what the kill interrupted, so it must end with a complete set
        // under "kept" and clear away the partial one.
        EXPECT_FALSE(later.save(rolloverFiles)) << rank;
        const Folder putBackByHand = putBack(later.documents.files, sound, "kept");
        // Compared as loaded data and not as files, since the later run has also left other things
        // in the folder.
        EXPECT_EQ(AppRun(putBackByHand).start(today).myData, loadedSound) << rank;
        EXPECT_FALSE(later.documents.files.contains("kept.part")) << rank;
    }
}

// Copies made together bear one number, so that the set of an earlier loss is never taken for a part of this
// one.
TEST(Storage, TheKeptCopiesOfTheDayListsShareANumber) {
    const Folder sound = busyFolder();
    Folder folder = sound;
    folder["kept"] = "";
    folder["kept/workForToday.json"] = "earlier";
    AppRun run(folder);
    // The fake knows its folders apart from its files, so the folder must be entered here as well.
    run.documents.folders.insert("kept");
    run.documents.files["work.json"] = "{";
    rollOver(run.start(today).myData, addDays(today, 1));
    EXPECT_FALSE(run.save(rolloverFiles));
    for (const std::string& kept : keptLists) {
        EXPECT_EQ(run.documents.files["kept-2/" + kept], sound.at(kept));
        // The old folder is left just as it was. Had the missing copies been added to it, lists
        // from two different losses would stand together as one set.
        EXPECT_EQ(run.documents.files.contains("kept/" + kept), kept == "workForToday.json");
    }
    EXPECT_EQ(run.documents.files["kept/workForToday.json"], "earlier");
}

// Once the user has moved the copies back out, as told, the copies of a later loss are where they are told
// to look again.
TEST(Storage, TheCopiesOfALaterLossGoIntoTheFolderThatWasPutBack) {
    const Folder sound = busyFolder();
    const auto first = withLessonsLost(sound);
    rollOver(first->myData, addDays(today, 1));
    EXPECT_FALSE(first->save(rolloverFiles));
    AppRun second(putBack(first->documents.files, sound, "kept"));
    // Moving the copies out leaves the folder itself standing but empty. An empty folder is used
    // again, so no "kept-2" appears.
    second.documents.folders.insert("kept");
    second.documents.files["work.json"] = "{";
    rollOver(second.start(today).myData, addDays(today, 1));
    EXPECT_FALSE(second.save(rolloverFiles));
    EXPECT_FALSE(second.documents.files.contains("kept-2"));
    EXPECT_EQ(AppRun(putBack(second.documents.files, sound, "kept")).start(today).myData,
              AppRun(sound).start(today).myData);
}

TEST(Storage, AnEntryWhoseLessonIsGoneLeavesAtTheNextStart) {
    MyData older = busyStore();
    deleteLesson(older, contracts);
    AppRun run(busyFolder());
    // The lessons no longer hold Contracts while both the lists on the disk may still name it. The
    // start must arrive at the lists that deleting the lesson in the app would have given.
    run.documents.files["work.json"] = toJson(older, File::work);
    EXPECT_EQ(dayLists(run.start(today).myData), dayLists(older));
}

TEST(Storage, NeverGivesANumberThatIsInUse) {
    MyData behind = busyStore();
    // Counts of 1 are behind the numbers in use. The start raises them to the highest found, 4
    // among the lessons and 3 on today's list, so that the next number given is free.
    behind.work.totalNumberOfLessons = behind.workForToday.numberOfLessonsToRevise = 1;
    AppRun run(busyFolder());
    for (const File file : {File::work, File::workForToday})
        run.documents.files[std::string(nameOf(file))] = toJson(behind, file);
    run.start(today);
    EXPECT_EQ(run.myData.work.totalNumberOfLessons, 4);
    EXPECT_EQ(run.myData.workForToday.numberOfLessonsToRevise, 3);
}

// A number given twice would let a tick land on another lesson.
TEST(Storage, NumbersNothingTwiceAtTheEndOfTheCount) {
    const auto isUnique = [](const std::vector<SerialNumber>& numbers) {
        // A set drops duplicates, so the sizes differ as soon as one number occurs twice.
        return std::set(numbers.begin(), numbers.end()).size() == numbers.size();
    };
    const auto addThroughTheForm = [](MyData& myData, const char* name) {
        myData.work.newTopic = "Law";
        myData.work.newLesson = name;
        // Due today on the second list, which the edit below leaves alone.
        prefillLessonDate(myData.work, daysAgo(3));
        selectList(myData, 1);
        const FormCheck check = checkLessonForm(myData.work, today);
        // The check has to come before the adding, for it is what refuses a lesson when no number
        // is left. The form is cleared and the first list selected again in either case, so the
        // next call starts alike.
        if (check == FormCheck::Accepted) addLesson(myData);
        clearLessonForm(myData.work);
        selectList(myData, 0);
        return check;
    };
    using enum FormCheck;
    // One below the largest number leaves room for a single lesson, so the second is refused. At
    // the largest, both are.
    const std::vector<std::pair<SerialNumber, std::vector<FormCheck>>> cases{
        {largestSerialNumber - 1, {Accepted, NoNumberLeft}},
        {largestSerialNumber, {NoNumberLeft, NoNumberLeft}},
    };
    for (const auto& [last, checks] : cases) {
        MyData myData = busyStore();
        // The lessons and both lists are brought to the end of their counts together, so the
        // entries that the edit adds are tested along with the lessons.
        myData.work.totalNumberOfLessons = myData.workForToday.numberOfLessonsToRevise =
            myData.workForTomorrow.numberOfLessonsToRevise = last;
        AppRun run(busyFolder());
        for (const File file : {File::work, File::workForToday, File::workForTomorrow})
            run.documents.files[std::string(nameOf(file))] = toJson(myData, file);
        run.start(today);
        EXPECT_EQ(addThroughTheForm(run.myData, "Trusts"), checks[0]);
        EXPECT_EQ(addThroughTheForm(run.myData, "Wills"), checks[1]);
        // Contracts, learnt yesterday, falls due today and gets two entries more.
        EXPECT_FALSE(editAndSave(run));

        std::vector<SerialNumber> lessons;
        forEachLesson(run.myData.work, [&](const TopicRecord&, const LessonRecord& lesson) {
            lessons.push_back(lesson.lessonNumber);
        });
        EXPECT_TRUE(isUnique(lessons)) << last;
        for (const DayWorkRecord* list : {&run.myData.workForToday, &run.myData.workForTomorrow}) {
            std::vector<SerialNumber> entries;
            forEachEntry(*list, [&](const DayLessonRecord& entry) { entries.push_back(entry.number); });
            EXPECT_TRUE(isUnique(entries)) << dayLists(run.myData);
            // The counts stop at the largest number, yet the entries added since must still differ
            // from those already there.
            EXPECT_EQ(list->numberOfLessonsToRevise, largestSerialNumber);
        }
        EXPECT_EQ(AppRun(afterRestart(run.documents.files)).start(today).myData, run.myData);
    }
}

// What the app writes its next start reads: a save that would pass the size limit is refused whole.
TEST(Storage, NeverWritesAFileTooLargeToBeReadAgain) {
    Folder folder = busyFolder();
    json work = json::parse(folder["work.json"]);
    work.erase("sizeForTodTomPlanning");
    folder["work.json"] = work.dump();
    // The start calibrates again and so writes a longer file.
    const std::size_t justAbove = folder["work.json"].size() + 1;
    AppRun run;
    run.documents = FakeDocuments(folder, justAbove);
    EXPECT_EQ(run.start(today).report.saveError, std::errc::file_too_large);
    EXPECT_EQ(run.documents.files, folder);
    // The refusal lasts for as long as the data is too large, and the files stay as they were.
    EXPECT_EQ(run.save(allFiles), std::errc::file_too_large);

    AppRun next;
    next.documents = FakeDocuments(run.documents.files, justAbove);
    // Under the same limit, the next start still reads the whole folder and finds the lessons
    // unharmed.
    EXPECT_THAT(next.start(today).report.movedAside, testing::IsEmpty());
    EXPECT_EQ(next.myData.work.topic, run.myData.work.topic);
}

TEST(Storage, WritesNothingWhileADamagedFileCannotBeMoved) {
    Folder folder = busyFolder();
    folder["listOfJs.json"] = "{";
    AppRun run(folder);
    // The damaged file can neither be set aside nor replaced, since replacing it would destroy
    // what the user might still mend. The start reports it as stuck, with the reason.
    run.documents.unmovable = "listOfJs.json";
    EXPECT_THAT(run.start(today).report.stuck,
                testing::Optional(testing::FieldsAre("listOfJs.json", FakeDocuments::failure)));

    // The edit, the export and the number of pixels are all held back, even though none of them is
    // the damaged file itself.
    EXPECT_EQ(editAndSave(run), FakeDocuments::failure);
    EXPECT_EQ(run.storage.saveExport(run.myData), FakeDocuments::failure);
    run.storage.saveNumberOfPixelsBottom(1920);
    EXPECT_EQ(run.documents.files, folder);
}

TEST(Storage, ReplacesTheExportOnlyByAWholeOne) {
    const std::string name(exportFileName);
    AppRun run(busyFolder());
    run.start(today).documents.files[name] = "old";
    // Each of the first two operations of an export fails once in turn, and the old text must
    // outlive both.
    for (const int rank : {0, 1}) {
        run.documents.failAt(rank, 1);
        EXPECT_EQ(run.storage.saveExport(run.myData), FakeDocuments::failure);
    }
    // A store without lessons has nothing worth exporting. The call tells no error, but the
    // earlier export is kept.
    EXPECT_FALSE(run.storage.saveExport(newStoreOn(today)));
    EXPECT_EQ(run.documents.files[name], "old");

    EXPECT_FALSE(run.storage.saveExport(run.myData));
    EXPECT_EQ(run.documents.files[name], exportText(run.myData));
}

TEST(Storage, WorksOnARealFolder) {
    std::string folder = testing::TempDir() + "storage-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs the string's own buffer, and
    // `folder` holds the real path from here on.
    ASSERT_TRUE(mkdtemp(folder.data()));
    Documents documents(folder);
    // A folder where the lessons should be cannot be read as a file, so it counts as damaged and
    // is set aside under another name.
    std::filesystem::create_directory(documents.pathOf("work.json"));

    MyData saved;
    Storage storage(documents);
    EXPECT_EQ(storage.load(saved, plainScreen(), today).movedAside.size(), 1U);
    rollOver(saved, today);
    // Accented letters must come through the real files unchanged.
    learn(saved, "Français", "Été", daysAgo(2));
    EXPECT_FALSE(storage.save(saved, allFiles));

    MyData loaded;
    // A second Storage remembers nothing of the first, so what it loads comes from the disk alone.
    Storage(documents).load(loaded, plainScreen(), today);
    EXPECT_EQ(loaded, saved);
    // The count covers everything removed, so a staged or pending file left behind by the save
    // would show here.
    EXPECT_EQ(std::filesystem::remove_all(folder), 17U + 2);  // with the damaged one and the folder
}

}  // namespace
}  // namespace varuno
