/*
 * Checks the edits of a list of Js, from the typed text to the lessons that follow the list. The
 * first tests look at which outcome a typed J gets and what the list then holds. The others make
 * one change and look at the lesson dates and at the day lists, written as one line with today
 * before the bar and tomorrow after it.
 */
#include <gtest/gtest.h>

#include "store/BusyStore.h"
#include "store/JEdits.h"
#include "store/RevisionDates.h"

namespace varuno {
namespace {

using Js = std::vector<NumberOrText>;
using JEdits = BusyStoreTest;
using enum JOutcome;

TEST_F(JEdits, EachEditHasItsOwnOrderOfChecks) {
    using enum JEdit;
    const Js days{10, "020", 30};
    // Modify compares with the neighbours before the limit, while both additions check the limit
    // first: 20000 before 30 is GreaterThanNext for one and AboveLimit for the others. Js compare
    // by value, so "030" equals 30, but are kept as typed. 4294967327 is 2^32 + 31 and would pass
    // for 31 if it wrapped to 32 bits; thirty nines overflow 64 bits too. Many leading zeros do
    // not make a number too large.
    const std::vector<std::tuple<JEdit, std::size_t, std::string, JOutcome, Js>> cases{
        {Modify, 1, "", Empty, days},
        {Modify, 1, "1.5", Empty, days},
        {Modify, 1, "9", SmallerThanPrevious, days},
        {Modify, 1, "10", EqualToPrevious, days},
        {Modify, 1, "030", EqualToNext, days},
        {Modify, 1, "20000", GreaterThanNext, days},
        {Modify, 2, "10001", AboveLimit, days},
        {Modify, 2, "4294967327", AboveLimit, days},
        {Modify, 2, std::string(30, '9'), AboveLimit, days},
        {Modify, 2, "10000", Accepted, {10, "020", "10000"}},
        {Modify, 0, "0", Accepted, {"0", "020", 30}},
        {Modify, 1, "20", Accepted, {10, "20", 30}},
        {AddBefore, 1, "20000", AboveLimit, days},
        {AddBefore, 1, "21", GreaterThanNext, days},
        {AddBefore, 1, "20", EqualToNext, days},
        {AddBefore, 1, "10", EqualToPrevious, days},
        {AddBefore, 0, "000000000000000000007", Accepted, {"000000000000000000007", 10, "020", 30}},
        {AddAfter, 1, "20000", AboveLimit, days},
        {AddAfter, 1, "19", SmallerThanPrevious, days},
        {AddAfter, 1, "20", EqualToPrevious, days},
        {AddAfter, 1, "30", EqualToNext, days},
        {AddAfter, 1, "25", Accepted, {10, "020", "25", 30}},
        {AddAfter, 2, "31", Accepted, {10, "020", 30, "31"}},
    };
    for (const auto& [edit, d, typed, outcome, result] : cases) {
        // An accepted edit changes the list, so each case starts again from the same Js.
        myData.listOfJs[1].days = days;
        EXPECT_EQ(editJ(myData, 1, d, edit, typed), outcome) << typed;
        EXPECT_EQ(myData.listOfJs[1].days, result) << typed;
    }
}

TEST_F(JEdits, TheFormTakesIncreasingJsAsTyped) {
    Js days;
    // A refused J is not added, so "8" and "010" are both compared with the 9 accepted earlier.
    for (const auto& [typed, outcome] : {std::pair{"10001", AboveLimit},
                                         {"9", Accepted},
                                         {"09", EqualToPrevious},
                                         {"8", SmallerThanPrevious},
                                         {"", Empty},
                                         {"010", Accepted}}) {
        EXPECT_EQ(appendJ(days, typed), outcome) << typed;
    }
    EXPECT_EQ(days, (Js{"9", "010"}));
}

TEST_F(JEdits, LessonsThatStayDueKeepTheirEntries) {
    // The new J falls long after tomorrow, so it only adds a date to the lessons of list 0. Torts
    // follows list 1 and stays as it was.
    ASSERT_EQ(editJ(myData, 0, 11, JEdit::AddAfter, "200"), Accepted);
    EXPECT_EQ(myData.work.lessonAt(heart).dates.back(), "29/9/2025");
    EXPECT_EQ(myData.work.lessonAt(torts), before.work.lessonAt(torts));
    EXPECT_EQ(myData.workForToday, before.workForToday);
    EXPECT_EQ(myData.workForTomorrow, before.workForTomorrow);
}

TEST_F(JEdits, EntriesFollowTheNewDatesAndCarriedOnesStay) {
    ASSERT_EQ(editJ(myData, 0, 0, JEdit::Modify, "3"), Accepted);
    // Today loses Heart#1x, which the new first J no longer makes due, but keeps Lungs#2+1.
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Lungs#2+1 Lungs#4) Law(Torts#3) | Anatomy(Lungs#1 Lungs#4>2+1 Heart#6 Lungs#7>4) "
              "Law(Torts#5>3)");
}

TEST_F(JEdits, ADayTopicThatIsEmptiedStartsAgainAtTheEnd) {
    myData = newStoreOn(today);
    learn(myData, "Anatomy", "Heart", daysAgo(3), 1);
    learn(myData, "Anatomy", "Lungs", daysAgo(5), 1);
    learn(myData, "Law", "Torts", daysAgo(2));
    // Heart, learned 3 days ago, is no longer due today once the first J is 5, and Lungs, learned
    // 5 days ago, becomes due. Anatomy comes back after Law, though its lessons were learned
    // first.
    ASSERT_EQ(editJ(myData, 1, 0, JEdit::Modify, "5"), Accepted);
    EXPECT_EQ(dayLists(myData), "Law(Torts#2) Anatomy(Lungs#3) | Law(Torts#2>2) Anatomy(Lungs#3>3)");
}

TEST_F(JEdits, AListWithoutJsTakesItsLessonsOffBothDays) {
    // The list is emptied by hand because deleteJ refuses to take the last J. Contracts keeps Law
    // in tomorrow's list after Torts has gone.
    myData.listOfJs[1].days.clear();
    updateAllLessons(myData, myData.listOfJs[1]);
    EXPECT_TRUE(myData.work.lessonAt(torts).dates.empty());
    EXPECT_EQ(dayLists(myData),
              "Anatomy(Heart#1x Lungs#2+1) | Anatomy(Lungs#1 Heart#3>1x Lungs#4>2+1) Law(Contracts#2)");
}

TEST_F(JEdits, EveryJButTheLastCanBeDeleted) {
    // These Js are set without updating the lessons; the first deletion does that, leaving Torts
    // only the date of J 10.
    myData.listOfJs[1].days = {3, 10};
    EXPECT_TRUE(deleteJ(myData, 1, 0));
    EXPECT_FALSE(deleteJ(myData, 1, 0));
    EXPECT_EQ(myData.work.lessonAt(torts).dates, std::vector<std::string>{"22/3/2025"});
    EXPECT_EQ(outline(myData.workForToday.topic), "Anatomy(Heart#1x Lungs#2+1)");
    EXPECT_EQ(myData.workForToday.numberOfLessonsToRevise, 3);
}

}  // namespace
}  // namespace varuno
