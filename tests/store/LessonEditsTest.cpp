/*
 * Edits lessons of a filled store and compares the outcome, the topics and the entries for both
 * days. The fixture gives each test its own store to change and a copy, `before`, to compare with.
 * Day lists are written as text, today before the bar and tomorrow after it: # leads an entry's
 * number, and > the number of the entry for today that it repeats. A lesson's place is a pair of
 * indices, topic then lesson, so removing one shifts those behind it.
 */
#include <gtest/gtest.h>

#include "store/BusyStore.h"
#include "store/LessonEdits.h"

namespace varuno {
namespace {

using LessonEdits = BusyStoreTest;

// Spaces around a name are dropped before it is compared, and Torts is taken although it stands in
// another topic. A date with an empty field counts as unchanged even when its day is 99, whereas a
// complete but impossible one, such as 31/4, is wrong.
TEST_F(LessonEdits, WhatIsRefusedOrTheSameChangesNothing) {
    EXPECT_EQ(renameLesson(myData, heart, "  "), NameOutcome::Empty);
    EXPECT_EQ(renameLesson(myData, heart, " Heart"), NameOutcome::Unchanged);
    EXPECT_EQ(renameLesson(myData, heart, "Torts "), NameOutcome::NameTaken);
    EXPECT_EQ(changeJ0(myData, heart, "13", "03", "2025"), J0Outcome::Unchanged);
    EXPECT_EQ(changeJ0(myData, heart, "99", "", 2025), J0Outcome::Unchanged);
    EXPECT_EQ(changeJ0(myData, heart, "31", "4", 2025), J0Outcome::WrongDate);
    EXPECT_EQ(changeJ0(myData, heart, "+1", 3, 2025), J0Outcome::WrongDate);
    EXPECT_EQ(moveLesson(myData, heart, " ").outcome, MoveOutcome::Unchanged);
    EXPECT_EQ(moveLesson(myData, lungs, " Anatomy").place, lungs);
    EXPECT_EQ(myData, before);
}

// Names differ by case, so "heart" may stand beside "Heart". The entries keep their numbers; only
// their names change.
TEST_F(LessonEdits, ARenameReachesEveryKindOfEntry) {
    EXPECT_EQ(renameLesson(myData, lungs, " heart "), NameOutcome::Accepted);
    EXPECT_EQ(outline(myData.work.topic), "Anatomy(Heart heart) Law(Torts Contracts)");
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1x heart#2+1) Law(Torts#3) | Anatomy(heart#1 Heart#3>1x heart#4>2+1) "
              "Law(Contracts#2 Torts#5>3)");
}

// Lungs#2+1 and its repeat #4>2+1 stay, while tomorrow's Lungs#1 goes. The new entries take the
// next numbers, 4 after today's 3 and 6 after tomorrow's 5.
TEST_F(LessonEdits, ANewJ0MakesAllButTheCarriedEntriesAnew) {
    EXPECT_EQ(changeJ0(myData, lungs, "08", 3, 2025), J0Outcome::Changed);
    EXPECT_EQ(myData.work.lessonAt(lungs).j0Text(), "8/3/2025");
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1x Lungs#2+1 Lungs#4) Law(Torts#3) | Anatomy(Heart#3>1x Lungs#4>2+1 Lungs#6>4) "
              "Law(Contracts#2 Torts#5>3)");
}

// Even the same list drops Heart#1x and adds a fresh Heart#4 that has no slot yet. After the
// second change tomorrow's Heart gets 7, though 5 is the highest number left there.
TEST_F(LessonEdits, ChoosingEvenItsOwnListRenewsTheEntries) {
    changeList(myData, heart, 0);
    EXPECT_EQ(outline(myData.workForToday.topic), "Anatomy(Lungs#2+1 Heart#4) Law(Torts#3)");
    EXPECT_FALSE(myData.workForToday.findEntry(4)->hasSlot());

    changeList(myData, heart, 1);
    EXPECT_EQ(
        dayLists(myData),
        "Anatomy(Lungs#2+1) Law(Torts#3) | Anatomy(Lungs#1 Lungs#4>2+1 Heart#7) Law(Contracts#2 Torts#5>3)");
}

// Without the list there are no intervals to count from the new J0, so dates and entries stay as
// they were.
TEST_F(LessonEdits, ALessonWithoutItsListKeepsItsDates) {
    myData.work.lessonAt(heart).listName = "gone";
    EXPECT_EQ(changeJ0(myData, heart, "01", "01", 2020), J0Outcome::Changed);
    EXPECT_EQ(myData.work.lessonAt(heart).j0Text(), "1/1/2020");
    EXPECT_EQ(myData.work.lessonAt(heart).dates, before.work.lessonAt(heart).dates);
    EXPECT_EQ(dayLists(myData), dayLists(before));
}

TEST_F(LessonEdits, AMoveTakesTheEntriesAlongAndRemovesAnEmptiedTopic) {
    const MovedLesson first = moveLesson(myData, heart, " Cardiology ");
    EXPECT_EQ(first.outcome, MoveOutcome::MovedToNewTopic);
    EXPECT_EQ(first.place, (LessonPlace{2, 0}));
    EXPECT_EQ(*myData.workForToday.findEntry(1), *before.workForToday.findEntry(1));

    // Heart has left, so {0, 0} is now Lungs. Its move empties Anatomy, which is removed; Law
    // slides from index 1 to 0, and Lungs lands behind Torts and Contracts at {0, 2}.
    const MovedLesson second = moveLesson(myData, {0, 0}, "Law");
    EXPECT_EQ(second.outcome, MoveOutcome::Moved);
    EXPECT_EQ(second.place, (LessonPlace{0, 2}));
    moveLesson(myData, {0, 1}, "Business");

    EXPECT_EQ(outline(myData.work.topic), "Law(Torts Lungs) Cardiology(Heart) Business(Contracts)");
    EXPECT_EQ(dayLists(myData),
              "Law(Torts#3 Lungs#2+1) Cardiology(Heart#1x) | Law(Torts#5>3 Lungs#1 Lungs#4>2+1) "
              "Cardiology(Heart#3>1x) Business(Contracts#2)");
}

// Lungs is deleted before Heart because the places are fixed: the other way round, Lungs would
// have slid into Heart's place. Trusts gets lesson number 5 although only Torts is left, as four
// numbers were already given.
TEST_F(LessonEdits, ADeletionTakesEveryEntryAndNoNumberComesBack) {
    EXPECT_EQ(deleteLesson(myData, contracts), DeleteOutcome::TopicKept);
    EXPECT_EQ(deleteLesson(myData, lungs), DeleteOutcome::TopicKept);
    EXPECT_EQ(deleteLesson(myData, heart), DeleteOutcome::TopicRemoved);
    EXPECT_EQ(myData.work.lessonAt(learn(myData, "Law", "Trusts", daysAgo(2)).place).lessonNumber, 5);
    EXPECT_EQ(dayLists(myData), "Law(Torts#3 Trusts#4) | Law(Torts#5>3 Trusts#6>4)");
}

}  // namespace
}  // namespace varuno
