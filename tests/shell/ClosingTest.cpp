// How the app ends: by an ending signal whatever is open, by the window, and never with a change lost in
// silence.
#include <gmock/gmock.h>

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/EndingSignals.h"
#include "shell/Saver.h"
#include "store/Export.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr int patience = 5000;
// Long enough for the app to be waiting on the write when it is let through.
constexpr Milliseconds whileTheAppWaits = 50ms;
constexpr Point heartsTick{125, 525};
const std::error_code failingDisk = std::make_error_code(std::errc::io_error);

// Heart is due today and ticked on the disk.
struct PhoneWithATick : Phone {
    explicit PhoneWithATick(const PhoneSetup& setup = {}) : Phone(setup) {
        addLesson("Anatomy", "Heart", daysAgo(2));
        tap(heartsTick);
    }

    bool isTicked() const { return saved().workForToday.topic.at(0).lessons.at(0).ticked.isTrue(); }

    // Without letting time pass, so that the save still waits.
    void touch(Point point) {
        press(point.x, point.y);
        release();
    }

    // Ends the app, which must end in failure, and gives what it said on stderr meanwhile.
    std::string endInFailure() {
        testing::internal::CaptureStderr();
        EXPECT_FALSE(end());
        return testing::internal::GetCapturedStderr();
    }
};

// Whether the event loop ends, or gives up after the patience.
bool endsBy(int signal) {
    EndingSignals ending;
    ending.listen();
    QTimer givingUp;
    givingUp.setSingleShot(true);
    QObject::connect(&givingUp, &QTimer::timeout, [] { QApplication::exit(EXIT_FAILURE); });
    givingUp.start(patience);
    std::raise(signal);
    return QApplication::exec() == EXIT_SUCCESS;
}

// Each alert refuses to close but by its buttons, and asking every window to close would never end.
TEST(Closing, EachEndingSignalEndsTheAppWhateverAlertIsOpenAndKeepsTheTick) {
    struct Case {
        std::string name;
        std::function<void(PhoneWithATick&)> openAlert;
        bool ticked = true;
    };
    const std::vector<Case> cases{
        {"a date that went back", [](PhoneWithATick& phone) { phone.restartOn(daysAgo(1)); }},
        {"a damaged file at start",
         [](PhoneWithATick& phone) {
             phone.putFile("listOfJs.json", "{");
             phone.restart();
         }},
        {"a delete to confirm",
         [](PhoneWithATick& phone) {
             phone.open(MenuRow::Lessons);
             phone.tap(540, phone.find("Anatomy").centre().y + 100);
             phone.tap("Heart");
             phone.tap("Delete");
         }},
        // The disk is sound again, so the waiting tick reaches it as the app ends.
        {"a failed save",
         [](PhoneWithATick& phone) {
             phone.failWrites(failingDisk);
             phone.tap(heartsTick);
             phone.failWrites({});
         },
         false},
    };
    for (const Case& run : cases) {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            SCOPED_TRACE(run.name + ", signal " + std::to_string(signal));
            PhoneWithATick phone;
            run.openAlert(phone);
            ASSERT_TRUE(phone.alert());
            EXPECT_TRUE(endsBy(signal));
            EXPECT_TRUE(phone.end());
            EXPECT_EQ(phone.isTicked(), run.ticked);
        }
    }
}

TEST(Closing, EachEndingSignalEndsTheAppUnderTheShareSheet) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        PhoneWithATick phone;
        phone.open(MenuRow::Export);
        ASSERT_TRUE(phone.window().findChild<QFileDialog*>());
        EXPECT_TRUE(endsBy(signal));
        EXPECT_TRUE(phone.end());
        EXPECT_TRUE(phone.isTicked());
    }
}

TEST(Closing, EachEndingSignalEndsTheFirstRunUnderItsAlerts) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        Phone phone({.experience = Experience::FirstStart});
        phone.answer("English");
        ASSERT_TRUE(phone.alert());
        EXPECT_TRUE(endsBy(signal));
        EXPECT_TRUE(phone.end());
    }
}

// The disk was full, the user was told that the app would try again, and room was made.
TEST(Closing, ASaveThatFailedAndWasToldIsMadeAgainAsTheAppEnds) {
    PhoneWithATick phone;
    phone.failWrites(std::make_error_code(std::errc::no_space_on_device));
    phone.tap(heartsTick);
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("try again"));
    phone.failWrites({});
    EXPECT_TRUE(phone.end());
    EXPECT_FALSE(phone.isTicked());
}

// The write of a change fails while the app ends, before anyone could see it.
TEST(Closing, AWriteThatFailsAsTheAppEndsIsMadeAgain) {
    PhoneWithATick phone;
    phone.holdBackgroundWrites();
    phone.touch(heartsTick);
    phone.wait(shell::saveDelay);
    phone.waitForAHeldWrite();
    phone.failWrites(failingDisk);
    phone.releaseBackgroundWrites();
    phone.failWrites({});
    EXPECT_TRUE(phone.end());
    EXPECT_FALSE(phone.isTicked());
}

// Nothing can be shown any more: the loss is said on stderr, and the process ends in failure.
TEST(Closing, AChangeThatCannotBeSavedAsTheAppEndsIsSaidAndEndsItInFailure) {
    for (const bool wasToldBefore : {false, true}) {
        SCOPED_TRACE(wasToldBefore);
        PhoneWithATick phone({.language = Language::French});
        phone.failWrites(failingDisk);
        if (wasToldBefore) {
            phone.tap(heartsTick);
            phone.answer("OK");
        } else {
            phone.touch(heartsTick);
        }
        EXPECT_THAT(phone.endInFailure(),
                    HasSubstr("Varuno: Les dernières modifications n'ont pas pu être enregistrées"));
        phone.failWrites({});
        EXPECT_TRUE(phone.isTicked());
    }
}

// A close from the window tells it before the window goes.
TEST(Closing, TheWindowGoesOnlyOnceAChangeThatCannotBeSavedIsTold) {
    PhoneWithATick phone;
    phone.failWrites(failingDisk);
    phone.touch(heartsTick);
    EXPECT_FALSE(phone.window().close());
    EXPECT_TRUE(phone.window().isVisible());
    const Alert told = phone.answer("OK");
    EXPECT_THAT(told.message,
                HasSubstr("The latest changes could not be saved, and are lost as the app closes."));
    EXPECT_THAT(told.message, HasSubstr("Reason: "));
    EXPECT_FALSE(phone.window().isVisible());
    phone.endInFailure();
    phone.failWrites({});
    EXPECT_TRUE(phone.isTicked());
}

// A close soon after a change whose save failed: the loss is told once, by the closing alert, in place of the
// alert of the failed save, whether that is on the screen or still to come behind another.
TEST(Closing, TheClosingAlertTakesThePlaceOfTheAlertOfAFailedSave) {
    const Alert another{"Another", "Shown before the save failed.", {"OK"}};
    for (const bool isBehindAnother : {false, true}) {
        SCOPED_TRACE(isBehindAnother);
        PhoneWithATick phone;
        phone.failWrites(failingDisk);
        phone.touch(heartsTick);
        if (isBehindAnother) phone.platform().alerts().show(another);
        phone.wait(20ms);
        ASSERT_TRUE(phone.alert());
        if (!isBehindAnother) {
            ASSERT_THAT(phone.alert()->message, HasSubstr("try again"));
        }
        EXPECT_FALSE(phone.window().close());
        std::vector<std::string> told;
        while (phone.alert()) told.push_back(phone.answer("OK").message);
        const std::string closing = "The latest changes could not be saved, and are lost as the app closes.";
        EXPECT_EQ(told.size(), isBehindAnother ? 2 : 1);
        ASSERT_FALSE(told.empty());
        EXPECT_THAT(told.back(), HasSubstr(closing));
        if (isBehindAnother) {
            EXPECT_EQ(told.front(), another.message);
        }
        EXPECT_FALSE(phone.window().isVisible());
        phone.endInFailure();
        phone.failWrites({});
        EXPECT_TRUE(phone.isTicked());
    }
}

// As a user logging out while it is shown: the loss was told, and is said once more as the app ends.
TEST(Closing, EachEndingSignalEndsTheAppUnderTheAlertOfAChangeThatCannotBeSaved) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        PhoneWithATick phone;
        phone.failWrites(failingDisk);
        phone.touch(heartsTick);
        ASSERT_FALSE(phone.window().close());
        ASSERT_THAT(phone.alert()->message,
                    HasSubstr("The latest changes could not be saved, and are lost as the app closes."));
        EXPECT_TRUE(endsBy(signal));
        EXPECT_THAT(phone.endInFailure(), HasSubstr("Varuno: The latest changes could not be saved"));
        phone.failWrites({});
        EXPECT_TRUE(phone.isTicked());
    }
}

// The export waited behind a save that fails as the window closes: it never opens over the alert that tells
// the loss, and is written as the app ends, after the last save, once the disk is back.
TEST(Closing, AnExportWaitingBehindASaveIsWrittenAsTheAppEndsWhenTheCloseIsRefused) {
    PhoneWithATick phone;
    phone.holdBackgroundWrites();
    phone.touch(heartsTick);
    phone.wait(shell::saveDelay);
    phone.waitForAHeldWrite();
    phone.failWrites(failingDisk);
    phone.open(MenuRow::Export);
    ASSERT_FALSE(phone.window().findChild<QFileDialog*>());
    phone.releaseBackgroundWritesIn(whileTheAppWaits);
    EXPECT_FALSE(phone.window().close());
    phone.failWrites({});
    phone.settle();
    EXPECT_FALSE(phone.window().findChild<QFileDialog*>());
    EXPECT_THAT(phone.answer("OK").message,
                HasSubstr("The latest changes could not be saved, and are lost as the app closes."));
    EXPECT_FALSE(phone.window().isVisible());
    EXPECT_FALSE(phone.window().findChild<QFileDialog*>());
    EXPECT_FALSE(phone.alert());
    EXPECT_TRUE(phone.end());
    EXPECT_FALSE(phone.isTicked());
    EXPECT_THAT(phone.file(exportFileName), HasSubstr("Heart"));
    EXPECT_EQ(phone.file(exportFileName), exportText(phone.saved()));
}

TEST(Closing, TheWindowGoesAtOnceWhenEverythingIsSaved) {
    PhoneWithATick phone;
    phone.touch(heartsTick);
    EXPECT_TRUE(phone.window().close());
    EXPECT_FALSE(phone.alert());
    EXPECT_FALSE(phone.isTicked());
    EXPECT_TRUE(phone.end());
}

}  // namespace
}  // namespace varuno::test
