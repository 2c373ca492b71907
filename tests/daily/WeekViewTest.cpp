/*
 * Checks the week page, which has one column per day, 500 apart, beginning with the current day.
 * Each test prepares lessons or a date, opens the page from the menu and compares the places of
 * headers and lessons, some of them after scrolling.
 */
#include "daily/Planner.h"

namespace varuno::test {
namespace {

using testing::ElementsAre;

TEST(WeekView, ShowsTheTwoListsThenTheDatesToCome) {
    Planner phone;
    phone.learnThreeLessons();
    phone.tap(125, 525);
    phone.tap(125, 1000);
    phone.open(MenuRow::Week);
    EXPECT_THAT(phone.find("Monday"), IsAt(260, 240));
    EXPECT_THAT(phone.find("16/3"), IsAt(760, 310));
    // What is ticked today is missing from tomorrow.
    EXPECT_THAT(phone.findAll("Law"), ElementsAre(StartsAt(30, 650), StartsAt(1030, 650)));
    EXPECT_THAT(phone.findAll("Lungs"), ElementsAre(StartsAt(80, 550), StartsAt(550, 465)));
    EXPECT_EQ(phone.find("Lungs").colour, rgb(247, 150, 70));

    // A drag of 1000 moves the view by two columns, which brings the third day to where the first
    // stood.
    phone.drag({1020, 1200}, {20, 1200});
    EXPECT_THAT(phone.find("Wednesday"), IsAt(260, 240));
    EXPECT_THAT(phone.findAll("Torts"), ElementsAre(StartsAt(80, 730)));
    EXPECT_EQ(phone.find("Torts").colour, rgb(30, 200, 70));
}

TEST(WeekView, AnEmptyWeekHasItsHeadersAcrossTheEndOfAMonth) {
    Planner phone({.language = Language::French});
    phone.restartOn({24, 2, 2028});
    phone.open(MenuRow::Week);
    // Three drags ask for 3000, but the seventh column is the last: its centre, 260 + 6 * 500 =
    // 3260, stops at 825. 2028 is a leap year, hence 29/2.
    for (int pull = 0; pull < 3; ++pull) phone.drag({1020, 1200}, {20, 1200});
    EXPECT_THAT(phone.find("29/2"), IsAt(325, 310));
    EXPECT_THAT(phone.find("1/3"), IsAt(825, 310));
    EXPECT_THAT(phone.find("Mercredi"), IsAt(825, 240));
}

TEST(WeekView, ScrollsDownToTheLongestColumnsEnd) {
    Planner phone;
    phone.learnMany(60);
    phone.open(MenuRow::Week);
    phone.turnWheel(540, 900, 100);
    EXPECT_THAT(phone.find("Lesson 60"), StartsAt(550, 1865));
}

TEST(WeekView, OpenedAfterMidnightItShowsTheNewDay) {
    Planner phone;
    phone.learnThreeLessons();
    phone.tap(125, 525);
    phone.setDate(tomorrow);
    phone.open(MenuRow::Week);
    EXPECT_THAT(phone.find("Tuesday"), IsAt(260, 240));
    // One row higher than the 550 of the first test, because Heart, ticked the day before, is
    // gone.
    EXPECT_THAT(phone.findAll("Lungs").at(0), StartsAt(80, 480));
    EXPECT_EQ(phone.saved().date2.date, tomorrow);
}

}  // namespace
}  // namespace varuno::test
