/*
 * Tests how the day lists move on when the date changes, one day or many at a time, and how they
 * are rebuilt once a wrong date is corrected. Most expectations compare the text of dayLists,
 * which shows today's list, a bar, then tomorrow's. There #3 is an entry's number, x a tick, >1
 * the entry of today that it repeats, and +2 the days it has been carried over.
 */
#include <gtest/gtest.h>
#include <random>

#include "store/BusyStore.h"
#include "store/Rollover.h"
#include "store/TopicEdits.h"

namespace varuno {
namespace {

using Rollover = BusyStoreTest;

// The pairs are chosen so that the day or month alone would mislead: 2/4 is later than 28/3 though
// 2 is less than 28. A missing stored day counts as earlier.
TEST_F(Rollover, TheGuardComparesWholeDates) {
    const auto compare = [](DateParts stored, DateParts device) {
        return compareStoredDay({stored}, device);
    };
    EXPECT_EQ(compare({31, 12, 2026}, {1, 1, 2027}), StoredDayIs::Earlier);
    EXPECT_EQ(compare({1, 1, 2027}, {31, 12, 2026}), StoredDayIs::Later);
    EXPECT_EQ(compare({2, 4, 2027}, {28, 3, 2027}), StoredDayIs::Later);
    EXPECT_EQ(compare({16, 3, 2027}, {15, 3, 2027}), StoredDayIs::Later);
    EXPECT_EQ(compare({15, 3, 2027}, {16, 2, 2027}), StoredDayIs::Later);
    EXPECT_EQ(compare({16, 2, 2027}, {15, 3, 2027}), StoredDayIs::Earlier);
    EXPECT_EQ(compare(today, today), StoredDayIs::Today);
    EXPECT_EQ(compareStoredDay({}, today), StoredDayIs::Earlier);
}

TEST_F(Rollover, TouchesNoListWithoutADayToStep) {
    rollOver(myData, today);
    rollOver(myData, daysAgo(400));
    EXPECT_EQ(myData, before);

    myData.date2.date.reset();
    rollOver(myData, today);
    // `before` bears a date, so this also shows that a store without one takes the day given.
    EXPECT_EQ(myData, before);
}

TEST_F(Rollover, DropsTheTickedCarriesTheRestAndKeepsTomorrowsPlan) {
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1x Lungs#2+1) Law(Torts#3) | Anatomy(Lungs#1 Heart#3>1x Lungs#4>2+1) "
              "Law(Contracts#2 Torts#5>3)");
    const TimeSlot slot{"8", "05", "9", "0"};
    // Entry 5 of tomorrow is Torts, carried from entry 3 of today. After the step it is entry 4 of
    // today and keeps its slot, while its new repeat for tomorrow, again number 5, has none.
    setTimeSlot(myData, Day::Tomorrow, 5, slot);
    rollOver(myData, nextDay(today));

    EXPECT_EQ(dayLists(myData),
              "Anatomy(Lungs#1 Lungs#2+2) Law(Contracts#3 Torts#4+1) | "
              "Anatomy(Heart#1 Lungs#2>1 Lungs#3>2+2) Law(Contracts#4>3 Torts#5>4+1)");
    EXPECT_EQ(myData.workForToday.numberOfLessonsToRevise, 4);
    EXPECT_EQ(myData.workForTomorrow.numberOfLessonsToRevise, 5);
    EXPECT_EQ(myData.workForToday.findEntry(4)->slot, slot);
    EXPECT_FALSE(myData.workForTomorrow.findEntry(5)->hasSlot());
}

TEST_F(Rollover, ColoursALessonLeftUntickedFromGreenToRed) {
    const auto rgb = [](double red, double green, double blue) {
        return ColourFractions{red / 255, green / 255, blue / 255};
    };
    const auto orange = rgb(247, 150, 70);
    const auto red = rgb(255, 0, 0);
    myData = newStoreOn(daysAgo(2));
    // With 0 days, the lesson falls due on the very day it is learnt.
    myData.listOfJs[0].days = {0};
    learn(myData, "Law", "Torts", today);
    rollOver(myData, daysAgo(1));
    EXPECT_EQ(myData.workForTomorrow.findEntry(1)->color, rgb(143, 206, 74));

    // Left unticked, the lesson takes on today the colour that tomorrow's list showed a step
    // earlier, except at the first step, where one green replaces another.
    for (const auto& [ofToday, ofTomorrow] :
         {std::pair{rgb(30, 200, 70), orange}, {orange, orange}, {orange, red}, {red, red}}) {
        rollOver(myData, nextDay(*myData.date2.date));
        EXPECT_EQ(myData.workForToday.findEntry(1)->color, ofToday);
        EXPECT_EQ(myData.workForTomorrow.findEntry(1)->color, ofTomorrow);
    }
}

TEST_F(Rollover, ManyDaysAtOnceEqualOneDayAfterAnother) {
    // A fixed seed gives the same rounds at each run, so a failure can be repeated.
    std::mt19937 random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int round = 0; round < 25; ++round) {
        myData = before;
        for (int i = 0; i < 15; ++i)
            learn(myData, "Topic " + std::to_string(below(6)), std::to_string(i), daysAgo(below(20) - 5),
                  below(2));
        setTopicColour(myData, 2, {0.1, 0.2, 0.3}, 1);
        toggleTick(myData, below(6));
        setTimeSlot(myData, Day::Tomorrow, below(6), {"8", "0", "9", "0"});

        MyData dayByDay = myData;
        // Round 0 crosses one day and round 24 crosses 25, each compared with a single jump to the
        // same date.
        for (int day = 0; day <= round; ++day) rollOver(dayByDay, addDays(today, day + 1));
        rollOver(myData, addDays(today, round + 1));
        ASSERT_EQ(dayLists(myData), dayLists(dayByDay));
        ASSERT_EQ(myData, dayByDay);
    }
}

TEST_F(Rollover, AStoredDayOfLongAgoTakesNoLonger) {
    myData = newStoreOn({1, 1, 1});
    learn(myData, "Law", "Torts", daysAgo(4));
    rollOver(myData, today);
    // Torts falls due two and four days after it was learnt: the later one is today's, and the
    // earlier one has been carried for two days.
    EXPECT_EQ(outline(myData.workForToday.topic), "Law(Torts#1 Torts#2+2)");
}

TEST_F(Rollover, TheProperDateStartsAgainFromWhatIsDue) {
    rollOver(myData, addDays(today, 300));
    acceptProperDate(myData, today);
    EXPECT_EQ(myData.date2.date, today);
    // The tick on Heart and the overdue entry of Lungs are gone; the lists hold what the dates of
    // the lessons give.
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1) Law(Torts#2) | Anatomy(Lungs#1 Heart#3>1) Law(Contracts#2 Torts#4>2)");
    EXPECT_EQ(myData.workForToday.numberOfLessonsToRevise, 2);
}

TEST_F(Rollover, TheProperDateLeavesOnlyWhatFallsDueFromToday) {
    // The days lie around the ends of months and years, with 1/3/2028 following a 29 February.
    for (const DateParts day :
         {DateParts{5, 5, 2027}, {1, 3, 2028}, {1, 3, 2027}, {1, 1, 2027}, {2, 1, 2027}, {2, 4, 2027}}) {
        myData = newStoreOn(addDays(day, -5));
        myData.listOfJs[0].days = {0};
        for (int offset = -3; offset <= 1; ++offset)
            learn(myData, "T", std::to_string(offset), addDays(day, offset));
        acceptProperDate(myData, day);
        EXPECT_EQ(myData.date2.date, day);
        // Lessons are named after their offset from the day. Those due from three days to one day
        // before are dropped, not carried over.
        EXPECT_EQ(dayLists(myData), "T(0#1) | T(1#1 0#2>1)") << dateString(day);
    }
}

}  // namespace
}  // namespace varuno
