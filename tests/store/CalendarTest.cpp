/*
 * Checks the date arithmetic and the revision dates built on it. One test counts through ten years
 * and compares each conversion with the count; the others set texts and day offsets against
 * expected results. computeRevisionDates writes into the two records it is given, so each case
 * starts from new ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store/Calendar.h"
#include "store/RevisionDates.h"

namespace varuno {
namespace {

using testing::ElementsAre;
using Dates = std::vector<std::string>;
using Js = std::vector<NumberOrText>;

TEST(Calendar, StepsThroughEveryDayOfACenturyTurn) {
    const std::array lengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const DateParts first{1, 1, 2095};
    int count = 0;
    for (int year = 2095; year <= 2104; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Every fourth year has a 29 February here, 2100 included, unlike in the Gregorian
            // calendar, so in 2100 the first day refused is the 30th.
            const int length = lengths[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            EXPECT_FALSE(realDate(length + 1, month, year));
            for (int day = 1; day <= length; ++day, ++count) {
                const DateParts date{day, month, year};
                // The count is 0 on 1/1/2095 and 31 on 1/2/2095. ASSERT stops at the first
                // mismatch, which could otherwise repeat for thousands of days.
                ASSERT_EQ(addDays(first, count), date);
                ASSERT_EQ(addDays(date, -count), first);
                ASSERT_EQ(daysBetween(first, date), count);
                ASSERT_EQ(parseDateString(dateString(date)), date);
            }
        }
    }
    EXPECT_EQ(dateString(nextDay({28, 2, 2100})), "29/2/2100");
}

TEST(Calendar, ReadsOnlyTheExactFormOfADate) {
    for (const char* text : {"", "05/3/2024", "5/03/2024", "5/3/0024", "5/3", "5/3/2024/", "5/3/2024 ",
                             "-5/3/2024", "31/4/2024", "5/13/2024", "5//2024", "5/3/99999999999"}) {
        EXPECT_FALSE(parseDateString(text)) << text;
    }
}

TEST(RevisionDates, LieTheirJsAfterJ0) {
    // Text is read as a decimal number, so "070" is 70 days. Negative, unreadable and too large Js
    // are skipped: 4294967297 is 2^32 + 1 and must not wrap round to 1. When J0 is not an accepted
    // date, "kept" stays, while an empty list of Js empties the dates.
    const std::vector<std::tuple<DateParts, Js, Dates>> cases{
        {{30, 1, 2024}, {2, 4, 7}, {"1/2/2024", "3/2/2024", "6/2/2024"}},
        {{25, 12, 2023}, {7, "40", "070"}, {"1/1/2024", "3/2/2024", "4/3/2024"}},
        {{27, 2, 2024}, {2, 3}, {"29/2/2024", "1/3/2024"}},
        {{27, 2, 2023}, {2, 3}, {"1/3/2023", "2/3/2023"}},
        {{27, 2, 2100}, {2, 3}, {"29/2/2100", "1/3/2100"}},
        {{29, 1, 2024}, {2}, {"31/1/2024"}},
        {{31, 12, 2024}, {0, 1}, {"31/12/2024", "1/1/2025"}},
        {{15, 6, 2024}, {10000}, {"1/11/2051"}},
        {{20, 12, 2023},
         {2, 4, 7, 12, 20, 34, 49, 70, 91, 112, 133, 154},
         {"22/12/2023", "24/12/2023", "27/12/2023", "1/1/2024", "9/1/2024", "23/1/2024", "7/2/2024",
          "28/2/2024", "20/3/2024", "10/4/2024", "1/5/2024", "22/5/2024"}},
        {{20, 12, 2023},
         {3, 10, 30, 60, 90, 120, 150},
         {"23/12/2023", "30/12/2023", "19/1/2024", "18/2/2024", "19/3/2024", "18/4/2024", "18/5/2024"}},
        {{1, 1, 2024}, {}, {}},
        {{1, 1, 2024}, {-3, "soon", 1, "4294967297", NumberOrText::printedNumber("1e+300")}, {"2/1/2024"}},
        {{31, 2, 2024}, {1}, {"kept"}},
        {{1, 0, 2024}, {1}, {"kept"}},
        {{1, 1, 2'000'000'000}, {1}, {"kept"}},
    };
    for (const auto& [j0, days, dates] : cases) {
        WorkRecord work;
        LessonRecord lesson{
            .firstDay = j0.day, .firstMonth = j0.month, .firstYear = j0.year, .dates = {"kept"}};
        computeRevisionDates(work, lesson, days);
        EXPECT_EQ(lesson.dates, dates) << lesson.j0Text();
    }
}

TEST(RevisionDates, KeepTheSpellingOfJ0ButForItsLeadingZeros) {
    WorkRecord work;
    LessonRecord lesson{.firstDay = "05", .firstMonth = "11", .firstYear = "0024"};
    computeRevisionDates(work, lesson, Js{2, 30, 60});

    // A month or year that a date shares with J0 keeps its text, such as "0024", and one that
    // changed is a plain number: 60 days on, the year is 25 and not 0025.
    EXPECT_THAT(lesson.dates, ElementsAre("7/11/0024", "5/12/0024", "4/1/25"));
    EXPECT_EQ((Js{lesson.firstDay, lesson.firstMonth, lesson.firstYear}), (Js{5, "11", "0024"}));
    EXPECT_EQ(work.day, (Js{7, 5, 4}));
    EXPECT_EQ(work.month, (Js{"11", 12, 1}));
    EXPECT_EQ(work.year, (Js{"0024", "0024", 25}));
}

}  // namespace
}  // namespace varuno
