/*
 * Checks edits of the today and tomorrow lists, the rules for time slots and the lookup of lessons
 * by date. Most tests change the busy store and compare its printed lists, in which # precedes an
 * entry's number, > the today entry it repeats, and x marks a tick.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/BusyStore.h"
#include "store/DayEntries.h"
#include "store/DueLessons.h"
#include "store/TopicEdits.h"

namespace varuno {
namespace {

using DayEntries = BusyStoreTest;

// Entry 2 gets ticked and entry 1, ticked already, gets unticked, each together with its repeat,
// Lungs#4 and Heart#3. The result is the new state, and an unknown number such as 99 gives false
// without a change.
TEST_F(DayEntries, ATickGoesToTheRepeatCandidateOfThatEntryAlone) {
    EXPECT_TRUE(toggleTick(myData, 2));
    EXPECT_FALSE(toggleTick(myData, 1));
    EXPECT_FALSE(toggleTick(myData, 99));
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1 Lungs#2+1x) Law(Torts#3) | Anatomy(Lungs#1 Heart#3>1 Lungs#4>2+1x) "
              "Law(Contracts#2 Torts#5>3)");
    EXPECT_EQ(outline(untickedTopics(myData.workForTomorrow)),
              "Anatomy(Lungs#1 Heart#3>1) Law(Contracts#2 Torts#5>3)");
}

// Hand-edited lists may hold a repeat of a today entry that is gone; a number given anew must not be its.
TEST_F(DayEntries, AtTheEndOfTheCountATickReachesNoLeftoverRepeat) {
    // With the count at its largest, the next number cannot be count + 1. Today uses 1 to 3 and
    // the leftover repeat points at 4, so Trusts must get 5; with 4, its tick would reach Heart#6
    // too.
    myData.workForToday.numberOfLessonsToRevise = largestSerialNumber;
    myData.workForTomorrow.topic[0].lessons.push_back(
        {.name = "Heart", .lessonNumber = 1, .number = 6, .numero = 4, .wasSimplyRepeatedFromWFT = true});
    myData.workForTomorrow.numberOfLessonsToRevise = 6;
    learn(myData, "Law", "Trusts", daysAgo(3), 1);
    EXPECT_TRUE(toggleTick(myData, myData.workForToday.topic[1].lessons.back().number));
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1x Lungs#2+1) Law(Torts#3 Trusts#5x) | Anatomy(Lungs#1 Heart#3>1x Lungs#4>2+1 "
              "Heart#6>4) Law(Contracts#2 Torts#5>3 Trusts#7>5x)");
}

// Only a hand-edited list holds a day topic without entries: an edit drops it, whatever it changes.
TEST_F(DayEntries, AnEditDropsADayTopicLeftEmpty) {
    myData.workForTomorrow.topic.insert(myData.workForTomorrow.topic.begin(),
                                        DayTopicRecord{.name = "Other"});
    learn(myData, "Law", "Trusts", daysAgo(3), 1);
    EXPECT_THAT(dayLists(myData), testing::HasSubstr("Trusts"));
    EXPECT_THAT(dayLists(myData), testing::Not(testing::HasSubstr("Other")));
}

TEST_F(DayEntries, ASlotIsStoredOnlyWhenItPassesEveryCheck) {
    using enum SlotRefusal;
    // An empty list of refusals does not mean that the slot is stored: a missing or negative part
    // is turned down without a reason. The stored slots come last, so the refused ones meet an
    // entry that is still empty. An end equal to the start is accepted.
    const std::vector<std::tuple<TimeSlot, std::vector<SlotRefusal>, bool>> cases{
        {{"24", "00", "0", "30"}, {HourAbove23, EndsAfterMidnight, EndsBeforeStart}, false},
        {{"22", "00", "00", "30"}, {EndsAfterMidnight, EndsBeforeStart}, false},
        {{"9", "60", "10", "00"}, {MinuteAbove59}, false},
        {{"9", "0", "24", "60"}, {HourAbove23, MinuteAbove59}, false},
        {{"99", "99", "", "99"}, {}, false},
        {{"9", "-1", "10", "0"}, {}, false},
        {{"0", "00", "0", "30"}, {}, true},
        {{"23", "59", "23", "59"}, {}, true},
    };
    for (const auto& [slot, refusals, isStored] : cases) {
        SCOPED_TRACE(slot.hour.text() + "h" + slot.minute.text());
        EXPECT_EQ(checkTimeSlot(slot), refusals);
        EXPECT_EQ(setTimeSlot(myData, Day::Tomorrow, 2, slot), isStored);
        EXPECT_EQ(myData.workForTomorrow.findEntry(2)->slot, isStored ? slot : TimeSlot{});
    }
    deleteTimeSlot(myData, Day::Tomorrow, 2);
    EXPECT_EQ(myData, before);
}

TEST_F(DayEntries, AnyStoredSlotLiesWithinTheDay) {
    // The huge hour ends up at 23:59, minute 1439, and the end, which would lie earlier, is raised
    // to the start.
    const TimeSlot absurd{"99999999999", "x", {}, -5};
    EXPECT_EQ(absurd.start(), 23 * 60 + 59);
    EXPECT_EQ(absurd.end(), absurd.start());
}

TEST_F(DayEntries, TheLessonsOfADateComeByTopic) {
    setTopicColour(myData, 1, {0, 0.5, 1}, 1);
    const auto due = lessonsDueOn(myData.work, addDays(today, 3));
    ASSERT_EQ(outline(due), "Law(Contracts#0)");
    EXPECT_EQ(due[0].colour.fractions(), (ColourFractions{0, 0.5, 1}));

    // The search reads its date from these fields of the work record. Leading zeros are accepted,
    // but year 25 is not taken for 2025 and an empty day finds nothing.
    const auto search = [&](const char* day, const char* month, const char* year) {
        std::tie(myData.work.newDay3, myData.work.newMonth3, myData.work.newYear3) =
            std::tuple(day, month, year);
        return outline(searchLessons(myData.work));
    };
    EXPECT_EQ(search("15", "03", "2025"), "Anatomy(Heart#0) Law(Torts#0)");
    EXPECT_EQ(search("01", "4", "2025"), "Anatomy(Lungs#0)");
    EXPECT_EQ(search("15", "3", "25"), "");
    EXPECT_EQ(search("", "3", "2025"), "");
}

}  // namespace
}  // namespace varuno
