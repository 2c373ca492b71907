/*
 * Tests the planning page as a whole: two days, each as a timetable or as an editor, and what
 * makes it change between them. The mode is read from the red labels of the bottom bar, as a user
 * would see it. Several tests leave for the work of the day, tick a lesson there and come back,
 * since a tick changes tomorrow's entries and may rebuild the page. Others cross midnight, change
 * the language or dismiss the hints.
 */
#include "common/Palette.h"
#include "daily/Planner.h"

namespace varuno::test {
namespace {

constexpr std::string_view backImage = "Back button.png";

// The bottom bar's red labels tell the mode.
std::string modeOf(const Phone& phone) {
    // Labels are joined in the order they are drawn, as in "Today, Add time"; with no red label
    // the result is empty.
    std::string red;
    for (const Seen& text : phone.texts()) {
        if (text.centre().y > 1820 && text.colour == palette::red)
            red += (red.empty() ? "" : ", ") + text.text;
    }
    return red;
}

void tickOnTheWorkOfTheDay(Phone& phone) {
    phone.showPage(HomePage::WorkOfTheDay);
    // The tick square of the first lesson. A second call takes the tick away again.
    phone.tap(125, 525);
    phone.showPage(HomePage::Planning);
}

TEST(PlanningPage, TheBarAndTheBackButtonLeadThroughTheFourModes) {
    Planner phone;
    phone.showPage(HomePage::Planning);
    // Each step is a button and the mode it must lead to. Add time does not toggle, a change of
    // day keeps the editor open, and the back button leaves the editor but keeps the day.
    const std::vector<std::pair<std::string_view, std::string_view>> steps{{"Today", "Today"},
                                                                           {"Add time", "Today, Add time"},
                                                                           {"Add time", "Today, Add time"},
                                                                           {"Tomorrow", "Tomorrow, Add time"},
                                                                           {backImage, "Tomorrow"},
                                                                           {"Add time", "Tomorrow, Add time"},
                                                                           {"Today", "Today, Add time"},
                                                                           {backImage, "Today"},
                                                                           {"Tomorrow", "Tomorrow"},
                                                                           {"Today", "Today"},
                                                                           {"Tomorrow", "Tomorrow"}};
    for (const auto& [button, mode] : steps) {
        phone.tap(button);
        EXPECT_EQ(modeOf(phone), mode) << "after " << button;
        EXPECT_EQ(phone.shows(backImage), mode.ends_with("Add time"));
    }
    phone.restart();
    phone.showPage(HomePage::Planning);
    // The mode is not remembered: the phone was left on Tomorrow.
    EXPECT_EQ(modeOf(phone), "Today");
}

TEST(PlanningPage, AnEditorIsNotRebuiltByItselfFromACountOf40) {
    for (const SerialNumber count : {39, 40}) {
        Planner phone;
        phone.learnThreeLessons();
        // The counts are set directly, so the limit is tested without creating 40 lessons.
        phone.myData().workForToday.numberOfLessonsToRevise = 40;
        phone.myData().workForTomorrow.numberOfLessonsToRevise = count;
        phone.openEditor(Day::Tomorrow);
        EXPECT_EQ(modeOf(phone), "Tomorrow, Add time");
        tickOnTheWorkOfTheDay(phone);
        // With 39 the editor of tomorrow is rebuilt in place after the tick; with 40 it is not,
        // and the page falls back to today's timetable.
        EXPECT_EQ(modeOf(phone), count < 40 ? "Tomorrow, Add time" : "Today");

        phone.openEditor(Day::Today);
        tickOnTheWorkOfTheDay(phone);
        // Today's editor stays open in both rounds, although its own count is 40.
        EXPECT_EQ(modeOf(phone), "Today, Add time");
    }
}

TEST(PlanningPage, TomorrowFollowsTheTicksOfToday) {
    Planner phone;
    phone.learnThreeLessons();
    phone.plan(Day::Tomorrow, {{"7", "00", "8", "00"}, {"9", "00", "10", "00"}});
    phone.tap("Tomorrow");
    tickOnTheWorkOfTheDay(phone);
    EXPECT_FALSE(phone.shows("Heart"));
    // Without Heart the hours start at 9, so the box runs from 425 to 575 with its middle at 500.
    // If the grid still began at 7, it would be at 800.
    EXPECT_THAT(phone.find("Lungs"), IsAt(600, 500));

    phone.tap("Add time");
    EXPECT_THAT(phone.find("Lungs"), StartsAt(50, 510));
    // Entry 3 is Torts, which moves up by one row of 125, from 995 to 870, when Heart leaves.
    EXPECT_EQ(phone.myData().workForTomorrow.findEntry(3)->todayPlanningY, 870);
    // Unticking brings Heart back to the first row.
    tickOnTheWorkOfTheDay(phone);
    EXPECT_THAT(phone.find("Heart"), StartsAt(50, 510));
}

TEST(PlanningPage, ASwitchAfterMidnightWaitsForTheRollover) {
    Planner phone;
    phone.learnThreeLessons();
    phone.tap(125, 525);
    phone.showPage(HomePage::Planning);
    phone.setDate(tomorrow);
    // Pressed and released without settling, to catch the page before the new day is ready.
    phone.press(885, 1870);
    phone.release();
    // No label is red yet: the switch is held back, then carried out on the new day's lessons,
    // where Lungs comes first.
    EXPECT_EQ(modeOf(phone), "");
    phone.settle();
    EXPECT_EQ(modeOf(phone), "Today, Add time");
    EXPECT_THAT(phone.find("Lungs"), StartsAt(50, 510));
}

TEST(PlanningPage, IsRelabelledWithTheWorkOfTheDayWhenTheLanguageChanges) {
    Planner phone({.language = Language::French});
    phone.openEditor(Day::Tomorrow);
    EXPECT_TRUE(phone.shows("Aucun cours à réviser demain!"));
    phone.open(MenuRow::Language);
    phone.tap(340, phone.find("English").centre().y);
    phone.tap("OK");
    phone.tapBackArrow();
    // The new language must not cost the user the day or the editor they were in.
    EXPECT_EQ(modeOf(phone), "Tomorrow, Add time");
    EXPECT_EQ(phone.find("Add time").fontSize, phone.context().font(FontSize::size60));
    EXPECT_TRUE(phone.shows("Today"));
    EXPECT_TRUE(phone.shows("No lesson to revise tomorrow!"));
    phone.showPage(HomePage::WorkOfTheDay);
    EXPECT_TRUE(phone.shows("No lesson to revise today!"));
}

TEST(PlanningPage, EachHintComesBackUntilItIsDismissed) {
    constexpr std::string_view timetableHint = "Here, you can view the planning for today.";
    constexpr std::string_view editorHint = "Tap a clock to enter a time and complete the four fields.";
    Planner phone({.experience = Experience::Beginner});
    phone.showPage(HomePage::Planning);
    EXPECT_THAT(phone.find(timetableHint), IsAt(540, 800));
    phone.tap("Add time");
    // The first tap only dismisses the hint and saves that; the button answers from the second tap
    // on.
    EXPECT_EQ(modeOf(phone), "Today");
    EXPECT_TRUE(phone.saved().work.tutoPlanning1.isFalse());
    phone.tap("Add time");
    // With no lesson to plan there is no clock to explain, so this hint appears only once lessons
    // exist.
    EXPECT_FALSE(phone.shows(editorHint));

    phone.learnThreeLessons();
    phone.openEditor(Day::Tomorrow);
    EXPECT_TRUE(phone.shows(editorHint));
    phone.tap(800, 510);
    // Here too the tap is spent on the hint, and the clock under it does not open its fields.
    EXPECT_TRUE(phone.fields().empty());
    EXPECT_TRUE(phone.saved().work.firstTimeCreate.isFalse());
    phone.tap("Today");
    EXPECT_FALSE(phone.shows(editorHint));
}

}  // namespace
}  // namespace varuno::test
