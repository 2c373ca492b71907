/*
 * Starts the app in each state it can meet, such as a first run, a new day, a clock set back or
 * files that are damaged or unreadable, and checks that it reaches working pages or stops with an
 * alert. The saving tests then follow a change from the screen to the disk: it is painted at once,
 * written after shell::saveDelay, and a failure is told at a later check. Most of them compare the
 * store read back from the files with what was there before. How much time passes between touch
 * and check is therefore part of each test.
 */
#include <gmock/gmock.h>
#include <QWidget>
#include <filesystem>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "common/Palette.h"
#include "newlesson/Form.h"
#include "platform/desktop/Pictures.h"
#include "shell/Saver.h"
#include "support/Phone.h"
#include "support/Records.h"

namespace varuno::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view properDate = "It's the proper date.";

// The stored day must be today's, and the three home pages must be in place. Planning is reached
// by dragging, which works only if it really lies beside the work of the day.
void expectThreeWorkingPages(Phone& phone) {
    EXPECT_EQ(phone.saved().date2.date, phone.today());
    phone.showPage(HomePage::WorkOfTheDay);
    phone.drag({900, 1500}, {100, 1500});
    EXPECT_TRUE(phone.shows("Add time"));
    phone.showPage(HomePage::NewLesson);
    EXPECT_TRUE(phone.shows("Date of D0"));
}

TEST(Start, TheFirstRunReachesTheHomePageInEitherLanguage) {
    struct Case {
        std::string button, terms, agree, advice, title;
        Language language;
    };
    for (const Case& run :
         {Case{"English", "Terms of use", "I agree", "Advice to start", "Work of the day", Language::English},
          Case{"Français", "Conditions d'utilisation", "J'accepte", "Deux conseils pour commencer",
               "Révisions du jour", Language::French}}) {
        Phone phone({.experience = Experience::FirstStart});
        // answer() gives back the alert that it closed, so each title belongs to the alert that
        // was up before the button was pressed.
        EXPECT_EQ(phone.answer(run.button).title, "Welcome! Bienvenue!");
        // Picking a language does not store it yet; it is in the saved store once the first run is
        // through.
        EXPECT_FALSE(phone.saved().work.selectedLanguage);
        EXPECT_EQ(phone.answer(run.agree).title, run.terms);
        EXPECT_EQ(phone.answer("OK").title, run.advice);
        EXPECT_EQ(phone.title(), run.title);
        EXPECT_EQ(phone.saved().work.language(), run.language);
        phone.restart();
        EXPECT_FALSE(phone.alert());
        EXPECT_EQ(phone.title(), run.title);
    }
}

TEST(Start, EveryAlertAtStartHasTheWindowsBackgroundBehindIt) {
    struct Case {
        std::string title;
        Experience experience;
        // Brings a phone that has just been made to the alert under test.
        std::function<void(Phone&)> start;
    };
    const std::vector<Case> cases{
        {"Welcome! Bienvenue!", Experience::FirstStart, [](Phone&) {}},
        {"Terms of use", Experience::FirstStart, [](Phone& phone) { phone.answer("English"); }},
        {"Warning!",  // work.json set aside, and with it the end of the first run
         Experience::Regular,
         [](Phone& phone) {
             // Cut off in the middle, so it cannot be parsed.
             phone.putFile("work.json", "{\"topic\":[");
             phone.restart();
         }},
        {"Warning!",  // a day stored ahead of today
         Experience::Regular, [](Phone& phone) { phone.restartOn(daysAgo(1)); }},
        {"Warning!",  // a file that cannot be read
         Experience::Regular,
         [](Phone& phone) {
             phone.failReads("work.json", std::make_error_code(std::errc::io_error));
             phone.launch();
         }},
    };
    for (const Case& run : cases) {
        Phone phone({.experience = run.experience});
        run.start(phone);
        // The alert is dereferenced below, so the test must stop here if there is none.
        ASSERT_TRUE(phone.alert()) << run.title;
        EXPECT_EQ(phone.alert()->title, run.title);
        for (const Point point : {Point{540, 100}, Point{540, 960}, Point{100, 1800}})
            EXPECT_EQ(phone.colourAt(point.x, point.y), palette::background)
                << run.title << " at " << point.y;
    }
}

TEST(Start, OnlyADisplayWithATopInsetGetsItsBars) {
    EXPECT_EQ(Phone().stage().statusBar(), StatusBar::Hidden);
    const Phone phone({.display = displayWithInsets});
    EXPECT_EQ(phone.stage().statusBar(), StatusBar::Translucent);
    // Heights count from the lower edge of the top inset, so a negative one lies in the status
    // bar, and 1960 lies in the inset at the bottom.
    EXPECT_EQ(phone.colourAt(540, -50), palette::blue);
    EXPECT_EQ(phone.colourAt(540, 1960), palette::black);
}

TEST(Start, MidnightUnderTheTermsStillEndsWithThreePages) {
    Phone phone({.experience = Experience::FirstStart});
    phone.answer("English");
    // The day changes while the terms are up, before the first run is over. The pages that follow
    // have to be made for the new day.
    phone.setDate(tomorrow);
    phone.answer("I agree");
    phone.answer("OK");
    EXPECT_TRUE(phone.shows("No lesson to revise today!"));
    expectThreeWorkingPages(phone);
}

TEST(Start, MidnightUnderTheLoadingOverlayStillEndsWithThreePages) {
    Phone phone;
    phone.addLesson("Anatomy", "Heart", daysAgo(1));
    // Returns with the overlay still up, unlike a start that is allowed to settle. The next line
    // makes sure of that, as the test would otherwise prove nothing.
    phone.launch();
    EXPECT_TRUE(phone.shows("Loading..."));
    phone.setDate(tomorrow);
    phone.settle();
    EXPECT_TRUE(phone.shows("Heart"));
    expectThreeWorkingPages(phone);
    // Five is one form's worth of fields, so the change of day has not left a second form behind.
    EXPECT_EQ(phone.fields().size(), 5U);
}

TEST(Start, ALaterDayRollsOverBehindTheBusyOverlay) {
    Phone phone;
    // One day old now, so two days old tomorrow, when the first entry of list 1 makes it due.
    phone.addLesson("Anatomy", "Heart", daysAgo(1));
    phone.setDate(tomorrow);
    phone.launch();
    // Stops while the overlay is up but the rollover is not yet saved: the user sees the notice
    // before the work begins.
    phone.wait(149ms);
    EXPECT_TRUE(phone.shows("Updating data"));
    EXPECT_EQ(phone.saved().date2.date, startDay);
    phone.settle();
    EXPECT_FALSE(phone.shows("Updating data") || phone.shows("Loading..."));
    EXPECT_TRUE(phone.shows("Heart"));
    EXPECT_TRUE(phone.isAtRest());
}

TEST(WrongDate, TheFirstButtonStopsTheAppAndChangesNothing) {
    Phone phone({.language = Language::French});
    phone.addLesson("Anatomie", "Cœur", daysAgo(2));
    // Taken before the clock goes back, so that the whole store can be compared after the refusal.
    const MyData before = phone.saved();
    phone.restartOn(daysAgo(1));
    // No page has been made behind the alert.
    EXPECT_EQ(phone.title(), "");
    EXPECT_THAT(phone.answer("Je vais changer la date").message, HasSubstr("téléphonne"));
    EXPECT_TRUE(phone.shows("quand la date est rétablie."));
    EXPECT_EQ(phone.saved(), before);
    // With the clock right again Heart is two days old and due, so the stop has cost nothing.
    phone.restartOn(startDay);
    EXPECT_TRUE(phone.shows("Cœur"));
}

TEST(WrongDate, TheSecondButtonMakesTheListsAnewForThatDate) {
    Phone phone;
    phone.addLesson("Anatomy", "Heart", daysAgo(2));
    phone.addLesson("Anatomy", "Lungs", daysAgo(12));
    // Seen from that date Lungs is two days old and due, while Heart lies eight days ahead and
    // must not appear.
    phone.restartOn(daysAgo(10));
    phone.answer(properDate);
    EXPECT_TRUE(phone.shows("Please restart the app."));
    EXPECT_FALSE(phone.shows("Updating data"));
    // The lists are made anew when the button is pressed, but the pages show them only after a
    // restart.
    phone.restart();
    EXPECT_TRUE(phone.shows("Lungs"));
    EXPECT_FALSE(phone.shows("Heart"));
}

TEST(WrongDate, ThreeGuardsInARowGiveOneAlertAndNoEndlessRollover) {
    for (const DateParts date : {daysAgo(1), daysAgo(400)}) {
        Phone phone;
        phone.launch();
        phone.setDate(date);
        // Long enough for the date to be checked many times. The app must come to rest under a
        // single alert instead of rolling over again and again.
        phone.wait(5000ms);
        EXPECT_TRUE(phone.isAtRest());
        phone.answer(properDate);
        EXPECT_FALSE(phone.alert());
        // After the answer the app waits to be restarted, so moving to another page must have no
        // effect.
        phone.showPage(HomePage::NewLesson);
        EXPECT_THAT(phone.fields(), IsEmpty());
        EXPECT_EQ(phone.title(), "Work of the day");
    }
}

TEST(Saving, AFailureGivesOneAlertAndTheChangeGoesWithTheNextSave) {
    Phone phone;
    phone.addLesson("Anatomy", "Heart", daysAgo(2));
    const MyData before = phone.saved();
    phone.failWrites(std::make_error_code(std::errc::no_space_on_device));
    // Ticks Heart, the first row of the day's work.
    phone.tap(125, 525);
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("the storage is full"));
    EXPECT_FALSE(phone.alert());
    EXPECT_EQ(phone.saved(), before);

    // An empty error lets writes succeed again.
    phone.failWrites({});
    // This window changes nothing that matters here; its OK makes the next save, which must carry
    // the tick still held in memory.
    phone.open(MenuRow::Homepage);
    phone.tap("OK");
    EXPECT_TRUE(phone.saved().workForToday.topic.at(0).lessons.at(0).ticked.isTrue());
}

// Heart is due today, in the first row, and the files hold it unticked.
struct PhoneWithALesson : Phone {
    PhoneWithALesson() {
        addLesson("Anatomy", "Heart", daysAgo(2));
        // Read back from the files once the lesson is in them, so tests can check that a failed
        // save left the disk alone.
        unticked = saved();
    }

    // Without letting time pass, unlike tap().
    void touch(double x, double y) {
        press(x, y);
        release();
    }

    MyData unticked;
};

// A change is painted first and saved a frame later; its failure is told all the same.
TEST(Saving, AFailureOfTheSaveThatFollowsTheFrameIsTold) {
    PhoneWithALesson phone;
    phone.failWrites(std::make_error_code(std::errc::no_space_on_device));
    phone.touch(125, 525);
    EXPECT_TRUE(phone.shows("tick.png"));
    EXPECT_FALSE(phone.alert());
    // The save begins after the first span, and its result is picked up by the periodic check
    // after it. Waiting for the first span alone could miss the alert.
    phone.wait(shell::saveDelay + shell::checkPeriod);
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("the storage is full"));
    EXPECT_EQ(phone.saved(), phone.unticked);
}

// Quick changes share one save of the latest store, and one still waiting is made as the app closes.
TEST(Saving, QuickChangesReachTheDiskInTheirOrder) {
    PhoneWithALesson phone;
    phone.addLesson("Anatomy", "Lungs", daysAgo(2));
    // Heart is ticked and unticked again, then Lungs is ticked, all before the delay is over.
    phone.touch(125, 525);
    phone.touch(125, 525);
    phone.touch(125, 625);
    phone.wait(shell::saveDelay);
    // An x marks a ticked lesson. Heart has none after two touches and Lungs has one, in both day
    // lists.
    EXPECT_EQ(dayLists(phone.saved()), "Anatomy(Heart#1 Lungs#2x) | Anatomy(Heart#1>1 Lungs#2>2x)");

    // The restart follows with no wait between, so this tick reaches the disk only if closing
    // makes the save that is pending.
    phone.touch(125, 525);
    phone.restart();
    EXPECT_EQ(dayLists(phone.saved()), "Anatomy(Heart#1x Lungs#2x) | Anatomy(Heart#1>1x Lungs#2>2x)");
}

// Whatever moves on screen, a kill or a power cut costs at most the change of the last frame.
TEST(Saving, AChangeIsOnItsWayToTheDiskAtTheFrameAfterItWhateverMoves) {
    {
        SCOPED_TRACE("a tick as the side menu slides in");
        PhoneWithALesson phone;
        phone.touch(125, 525);
        // Starts the slide of the menu while the save is still waiting. A save held back until the
        // screen is at rest would miss the check below.
        phone.touch(phone.find("Deploy.png").centre().x, phone.find("Deploy.png").centre().y);
        phone.wait(shell::saveDelay);
        EXPECT_EQ(dayLists(phone.saved()), "Anatomy(Heart#1x) | Anatomy(Heart#1>1x)");
    }
    struct Case {
        std::string trace, topic, shown;
    };
    // Law is a new topic and needs a colour, while Anatomy exists already. This gives two
    // different animations after the same button.
    for (const Case& added :
         {Case{"an addition as the colour picker rises", "Law", "Select a color for this topic"},
          Case{"an addition as its note fades in", "Anatomy", "Lesson added"}}) {
        SCOPED_TRACE(added.trace);
        Form phone;
        phone.startWith("Anatomy", "Heart");
        phone.fill({added.topic, "Lungs"});
        phone.click(okButton);
        phone.wait(shell::saveDelay);
        // Read before the screen settles, as the point is that the disk does not wait for the
        // animation.
        EXPECT_THAT(outline(phone.saved().work.topic), HasSubstr("Lungs"));
        phone.settle();
        // Confirms that the animation meant by the case did take place.
        EXPECT_TRUE(phone.shows(added.shown));
    }
}

// A kill at any operation of a save, while the side menu slides, leaves the state before the change or after
// it; once the save that began at the next frame is through, the state after.
TEST(Saving, AKillLeavesTheChangeWholeOrNotAtAllAndAfterAFrameWhole) {
    const std::string ticked = "Anatomy(Heart#1x) | Anatomy(Heart#1>1x)";
    // Has no end condition: each round allows one more change on disk before the kill, from none
    // upwards. The first round in which the save gets through unharmed ends it.
    for (std::size_t changes = 0;; ++changes) {
        SCOPED_TRACE(testing::Message() << "killed after " << changes << " changes");
        PhoneWithALesson phone;
        const std::string unticked = dayLists(phone.saved());
        // Set after the phone is built, so the writes that store the lesson do not count.
        phone.killAfter(changes);
        phone.touch(125, 525);
        phone.touch(phone.find("Deploy.png").centre().x, phone.find("Deploy.png").centre().y);
        phone.wait(shell::saveDelay);
        // Asked before the restart, since it concerns the run that may have been killed.
        const bool isThrough = !phone.wasKilled();
        phone.restartAfterAKill();
        const std::string lists = dayLists(phone.saved());
        if (isThrough) {
            EXPECT_EQ(lists, ticked);
            break;
        }
        // Either state will do, but never a mixture, such as a tick in today's list that is
        // missing from tomorrow's.
        EXPECT_THAT(lists, testing::AnyOf(unticked, ticked));
    }
}

// As Qt ends the process when the display goes away: exit() between two events. The process that exits
// tells what its file holds, as it stands on the disk.
TEST(Saving, ASaveStillWaitingIsMadeWhenTheProcessEndsAtOnce) {
    // Runs the child as a fresh start of the test program up to the statement, instead of a bare
    // fork, which would take over none of the app's other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PhoneWithALesson phone;
    // exit() destroys statics that the threads decoding the drawings at start may still be using.
    phone.stage().pictures().finishDecodingAhead();
    const Lifetime afterTheApp;
    phone.stage().atExit(afterTheApp, [&] {
        // EXPECT_EXIT matches what the child writes to stderr, so the file's content is passed to
        // the test that way.
        std::fputs(phone.file("workForToday.json").c_str(), stderr);
        // exit() does not run the destructors of local objects, so the child has to remove the
        // phone's folder itself.
        std::filesystem::remove_all(phone.documents().pathOf(""));
    });
    // The touch happens in the child process alone. No time passes before the exit, so the tick
    // can be in the file only if ending the process makes the save.
    EXPECT_EXIT(
        {
            phone.touch(125, 525);
            std::exit(1);
        },
        testing::ExitedWithCode(1), HasSubstr(R"("ticked":"true")"));
    // Halfway through an event the store may be half changed, and nothing is said.
    EXPECT_EXIT(phone.stage().runEvent([] { std::exit(1); }), testing::ExitedWithCode(1),
                Not(HasSubstr("ticked")));
}

TEST(Saving, DamagedFilesAreNamedInOneAlertAndTheAppStarts) {
    Phone phone({.language = Language::French});
    phone.addLesson("Anatomie", "Cœur", daysAgo(2));
    phone.putFile("workForToday.json", "{\"topic\":[");
    // Proper JSON but not a list, so the file is damaged in another way than the one above.
    phone.putFile("listOfJs.json", "42");
    phone.restart();
    const std::string message = phone.answer("OK").message;
    // One alert has to name both files, and in French throughout.
    EXPECT_THAT(message, AllOf(HasSubstr("illisibles"), HasSubstr("workForToday.json"),
                               HasSubstr("listOfJs.json"), Not(HasSubstr("could not"))));
    EXPECT_FALSE(phone.alert());
    // The day's list was lost with its file, so Heart is here because the list was made again from
    // the lessons.
    EXPECT_TRUE(phone.shows("Cœur"));
}

// Another program may put something under the name of a file that the next save writes.
TEST(Saving, WhatASaveSetsAsideIsTold) {
    PhoneWithALesson phone;
    const auto folder = phone.documents().pathOf("");
    phone.putFile("elsewhere.txt", "mine");
    // The link stands where the save puts its new file. Writing through it would overwrite a file
    // that is not the app's own.
    std::filesystem::create_symlink(folder / "elsewhere.txt", folder / "workForTomorrow.json.new");
    phone.tap(125, 525);
    EXPECT_THAT(phone.answer("OK").message,
                AllOf(HasSubstr("did not make"),
                      HasSubstr("workForTomorrow.json.new → workForTomorrow.json.new.damaged")));
    EXPECT_EQ(phone.file("elsewhere.txt"), "mine");
    // The link has been moved out of the way and the save has still gone through.
    EXPECT_EQ(dayLists(phone.saved()), "Anatomy(Heart#1x) | Anatomy(Heart#1>1x)");
}

// A sound file that cannot be read for a while must not be taken for a damaged one and lost.
TEST(Saving, AFileThatCannotBeReadIsToldAndTheAppClosesWritingNothing) {
    Phone phone({.language = Language::French});
    phone.addLesson("Anatomie", "Cœur", daysAgo(2));
    const MyData saved = phone.saved();
    const std::string listOfJs = phone.file("listOfJs.json");
    phone.failReads("work.json", std::make_error_code(std::errc::io_error));
    phone.launch();
    const std::string message = phone.alert()->message;
    // The language is stored in the very file that cannot be read, so the alert says it in both.
    EXPECT_THAT(message, AllOf(HasSubstr("cannot be read"), HasSubstr("ne peut pas être lu"),
                               HasSubstr("work.json"), HasSubstr("Input/output error")));
    EXPECT_EQ(phone.colourAt(540, 100), palette::background);
    phone.answer("OK");
    EXPECT_FALSE(phone.window().isVisible());
    // Reading has to work again before the test can look at the files itself.
    phone.failReads("", {});
    EXPECT_EQ(phone.saved(), saved);
    // Setting the file aside would have treated a passing failure as damage, and the lessons would
    // be missing at the next start.
    EXPECT_FALSE(phone.documents().exists("work.json.damaged"));
}

// What was set aside goes before the app closes on the file that it cannot read.
TEST(Saving, WhatWasSetAsideIsToldBeforeTheFileThatCannotBeRead) {
    PhoneWithALesson phone;
    // Looks like the leftover of a save that was broken off, which the start sets aside.
    phone.putFile("listOfJs.json.new", "{}");
    phone.failReads("work.json", std::make_error_code(std::errc::io_error));
    phone.launch();
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("listOfJs.json.new → listOfJs.json.new.damaged"));
    // The second alert appears once the first is answered. The window closes after it, so anything
    // not told by then would go unsaid.
    EXPECT_THAT(phone.answer("OK").message, AllOf(HasSubstr("cannot be read"), HasSubstr("work.json")));
    EXPECT_FALSE(phone.window().isVisible());
}

}  // namespace
}  // namespace varuno::test
