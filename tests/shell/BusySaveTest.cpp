// A save that meets the one before it still being written, as a slow disk makes it: each waits for the other,
// and the latest store is the one on the disk.
#include <gmock/gmock.h>

#include <QFileDialog>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/desktop/Pictures.h"
#include "shell/Saver.h"
#include "store/Export.h"
#include "support/Phone.h"
#include "support/Records.h"

namespace varuno::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Long enough for the app to be waiting on the write when it is let through.
constexpr Milliseconds whileTheAppWaits = 50ms;
constexpr Milliseconds longerThanATap = 10s;

constexpr Point heartsTick{125, 525};

// Heart is due today and ticked; its save stands still halfway through a write, and Heart is unticked again.
struct PhoneWithASlowDisk : Phone {
    PhoneWithASlowDisk() {
        addLesson("Anatomy", "Heart", daysAgo(2));
        unticked = dayLists(saved());
        holdBackgroundWrites();
        touch(heartsTick);
        wait(shell::saveDelay);
        waitForAHeldWrite();
        touch(heartsTick);
    }

    void touch(Point point) {
        press(point.x, point.y);
        release();
    }

    // No file was left halfway.
    bool isTidy() const {
        for (const auto& entry : std::filesystem::directory_iterator(documents().pathOf(""))) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".new") || name.ends_with(".damaged") || name == "save.pending") return false;
        }
        return true;
    }

    std::string unticked;
};

TEST(BusySaving, ASaveBehindOneStillBeingWrittenFollowsItWithTheLatestStore) {
    PhoneWithASlowDisk phone;
    phone.wait(shell::saveDelay + 5 * shell::checkPeriod);
    phone.releaseBackgroundWrites();
    phone.wait(shell::checkPeriod);
    phone.wait(shell::checkPeriod);
    EXPECT_EQ(dayLists(phone.saved()), phone.unticked);
    EXPECT_FALSE(phone.alert());
    EXPECT_TRUE(phone.isTidy());
}

TEST(BusySaving, TheCloseWaitsForTheWriteAndThenSavesTheLatestStore) {
    PhoneWithASlowDisk phone;
    phone.releaseBackgroundWritesIn(whileTheAppWaits);
    phone.restart();
    EXPECT_EQ(dayLists(phone.saved()), phone.unticked);
    EXPECT_TRUE(phone.isTidy());
}

// The process that exits tells what its file holds once the background is through.
TEST(BusySaving, AnExitWaitsForTheWriteAndThenSavesTheLatestStore) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PhoneWithASlowDisk phone;
            // exit() destroys statics that the threads decoding the drawings at start may still be using.
            phone.stage().pictures().finishDecodingAhead();
            const Lifetime afterTheApp;
            phone.stage().atExit(afterTheApp, [&] {
                std::fputs(phone.file("workForToday.json").c_str(), stderr);
                std::filesystem::remove_all(phone.documents().pathOf(""));
            });
            phone.releaseBackgroundWritesIn(whileTheAppWaits);
            std::exit(1);
        },
        testing::ExitedWithCode(1),
        AllOf(HasSubstr(R"("ticked":"false")"), Not(HasSubstr(R"("ticked":"true")"))));
}

// However the app ends, an export asked for behind the write on its way is written after the latest store,
// and stays in the documents folder without being offered.
TEST(BusySaving, AnExportAskedForBehindTheWriteIsWrittenHoweverTheAppEnds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    enum class Ending { ByTheWindow, AsASignalEndsIt, ByExit };
    for (const Ending ending : {Ending::ByTheWindow, Ending::AsASignalEndsIt, Ending::ByExit}) {
        SCOPED_TRACE(static_cast<int>(ending));
        if (ending == Ending::ByExit) {
            EXPECT_EXIT(
                {
                    PhoneWithASlowDisk phone;
                    phone.stage().pictures().finishDecodingAhead();
                    phone.openMenu();
                    phone.tapRow(MenuRow::Export);
                    const std::string expected = exportText(phone.myData());
                    const Lifetime afterTheApp;
                    phone.stage().atExit(afterTheApp, [&] {
                        const bool isWritten = !expected.empty() && phone.file(exportFileName) == expected;
                        std::fputs(isWritten ? "the export is written\n" : "no export\n", stderr);
                        std::filesystem::remove_all(phone.documents().pathOf(""));
                    });
                    phone.releaseBackgroundWritesIn(whileTheAppWaits);
                    std::exit(1);
                },
                testing::ExitedWithCode(1), HasSubstr("the export is written"));
            continue;
        }
        PhoneWithASlowDisk phone;
        phone.openMenu();
        phone.tapRow(MenuRow::Export);
        phone.releaseBackgroundWritesIn(whileTheAppWaits);
        if (ending == Ending::ByTheWindow) {
            EXPECT_TRUE(phone.window().close());
        }
        EXPECT_FALSE(phone.window().findChild<QFileDialog*>());
        EXPECT_TRUE(phone.end());
        EXPECT_EQ(dayLists(phone.saved()), phone.unticked);
        EXPECT_THAT(phone.file(exportFileName), HasSubstr("Heart"));
        EXPECT_EQ(phone.file(exportFileName), exportText(phone.saved()));
        EXPECT_TRUE(phone.isTidy());
    }
}

// The export failed on a disk that has come back: it is written again as the app ends. Its failure there
// loses no data, so it is said on stderr and the app ends well.
TEST(BusySaving, AnExportThatFailsAsTheAppEndsIsTriedOnceMoreAndSaidOnStderr) {
    for (const bool isDiskBack : {true, false}) {
        SCOPED_TRACE(isDiskBack);
        Phone phone;
        phone.addLesson("Anatomy", "Heart", daysAgo(2));
        phone.holdBackgroundWrites();
        phone.openMenu();
        phone.tapRow(MenuRow::Export);
        phone.waitForAHeldWrite();
        phone.failWrites(std::make_error_code(std::errc::io_error));
        phone.releaseBackgroundWritesIn(whileTheAppWaits);
        if (isDiskBack) {
            // Once its write has failed.
            phone.platform().background().finish();
            phone.failWrites({});
        }
        testing::internal::CaptureStderr();
        EXPECT_TRUE(phone.end());
        const std::string said = testing::internal::GetCapturedStderr();
        if (isDiskBack) {
            EXPECT_THAT(said, Not(HasSubstr("Varuno:")));
            EXPECT_EQ(phone.file(exportFileName), exportText(phone.saved()));
        } else {
            EXPECT_THAT(said, HasSubstr("Varuno: Your data could not be exported."));
            EXPECT_FALSE(phone.documents().exists(exportFileName));
        }
        EXPECT_FALSE(phone.window().findChild<QFileDialog*>());
    }
}

// Both fail on a disk that has gone: the loss of data is said first.
TEST(BusySaving, AChangeLostAsTheAppEndsIsSaidBeforeTheExportThatFailsThere) {
    PhoneWithASlowDisk phone;
    phone.openMenu();
    phone.tapRow(MenuRow::Export);
    phone.failWrites(std::make_error_code(std::errc::io_error));
    phone.releaseBackgroundWritesIn(whileTheAppWaits);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(phone.end());
    const std::string said = testing::internal::GetCapturedStderr();
    const auto lost = said.find("Varuno: The latest changes could not be saved");
    const auto notExported = said.find("Varuno: Your data could not be exported.");
    ASSERT_NE(lost, std::string::npos) << said;
    ASSERT_NE(notExported, std::string::npos) << said;
    EXPECT_LT(lost, notExported) << said;
    phone.failWrites({});
}

// A second tap, as a slow disk invites, asks for the same export: one sheet opens, once.
TEST(BusySaving, ASecondTapOnTheExportOpensNoSecondSheet) {
    enum class Second { WhileItWaits, WhileItIsWritten, OnItsSheet };
    const auto openSheets = [](const Phone& phone) {
        const auto sheets = phone.window().findChildren<QFileDialog*>();
        return std::count_if(sheets.begin(), sheets.end(),
                             [](const QFileDialog* sheet) { return sheet->isVisible(); });
    };
    for (const Second second : {Second::WhileItWaits, Second::WhileItIsWritten, Second::OnItsSheet}) {
        SCOPED_TRACE(static_cast<int>(second));
        Phone phone;
        phone.addLesson("Anatomy", "Heart", daysAgo(2));
        phone.holdBackgroundWrites();
        if (second == Second::WhileItWaits) {
            phone.press(heartsTick.x, heartsTick.y);
            phone.release();
            phone.wait(shell::saveDelay);
            phone.waitForAHeldWrite();
        }
        phone.openMenu();
        phone.tapRow(MenuRow::Export);
        if (second == Second::WhileItIsWritten) phone.waitForAHeldWrite();
        if (second == Second::OnItsSheet) {
            phone.releaseBackgroundWrites();
            phone.settle();
            ASSERT_EQ(openSheets(phone), 1);
        }
        phone.tapRow(MenuRow::Export);
        phone.releaseBackgroundWrites();
        phone.settle();
        EXPECT_EQ(openSheets(phone), 1);
        phone.window().findChild<QFileDialog*>()->reject();
        phone.settle();
        EXPECT_EQ(openSheets(phone), 0);
        EXPECT_FALSE(phone.alert());
    }
}

// A write that hangs, on a dying disk say, must not hold up the screen for good.
TEST(BusySaving, AnExportWaitsForTheWriteWithoutHoldingUpTheScreenAndHoldsTheLatestStore) {
    PhoneWithASlowDisk phone;
    phone.openMenu();
    // Should the tap wait for the write, it comes back only then, and the share sheet is open.
    phone.releaseBackgroundWritesIn(longerThanATap);
    phone.tapRow(MenuRow::Export);
    EXPECT_FALSE(phone.window().findChild<QFileDialog*>());
    phone.releaseBackgroundWrites();
    phone.settle();
    EXPECT_TRUE(phone.window().findChild<QFileDialog*>());
    EXPECT_THAT(phone.file(exportFileName), HasSubstr("Heart"));
    EXPECT_EQ(dayLists(phone.saved()), phone.unticked);
    EXPECT_FALSE(phone.alert());
    EXPECT_TRUE(phone.isTidy());
}

// A disk that hangs in the export's own write: the screen goes on answering, and the sheet opens once the
// write is through, on the same export.
TEST(BusySaving, TheScreenAnswersWhileTheExportIsWrittenAndTheSheetOpensOnceItIs) {
    Phone phone;
    phone.addLesson("Anatomy", "Heart", daysAgo(2));
    const std::string expected = exportText(phone.saved());
    phone.holdBackgroundWrites();
    phone.openMenu();
    phone.tapRow(MenuRow::Export);
    ASSERT_FALSE(phone.window().findChild<QFileDialog*>());
    phone.waitForAHeldWrite();
    phone.tap("Arrow.png");
    EXPECT_FALSE(phone.shows("Arrow.png"));
    // Its save waits for the export.
    phone.tap(heartsTick);
    EXPECT_FALSE(phone.window().findChild<QFileDialog*>());
    phone.releaseBackgroundWrites();
    phone.settle();
    EXPECT_TRUE(phone.window().findChild<QFileDialog*>());
    EXPECT_EQ(phone.file(exportFileName), expected);
    EXPECT_TRUE(phone.saved().workForToday.topic.at(0).lessons.at(0).ticked.isTrue());
    EXPECT_FALSE(phone.alert());
}

}  // namespace
}  // namespace varuno::test
