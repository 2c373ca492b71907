/*
 * Turns a lesson's J0 and the Js of its list into date strings, then brings the day lists into
 * line with them. The Js are read into offsets, each offset is added to J0, and the result is
 * written in place into the lesson's dates. A Reconciler then compares those strings with the
 * stored day, so the dates must be computed before it runs. The topic colours are synced last,
 * once the Reconciler is gone and the lists are complete.
 */
#include "store/RevisionDates.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "store/Calendar.h"
#include "store/DayColours.h"
#include "store/ListEdits.h"
#include "store/Reconciler.h"

namespace varuno {
namespace {

// Some thousands of years: far beyond what can be typed, and safe to add to any date.
constexpr int largestUsableJ = 1'000'000;

// The month and the year keep the spelling of J0 until the date leaves them.
struct SpelledDate {
    NumberOrText day;
    NumberOrText month;
    NumberOrText year;
};

// The month counts as unchanged only within the same year: with J0 in March 2024, a date in March
// 2025 gets the plain number 3, not the spelling of J0.
SpelledDate spelled(const LessonRecord& lesson, DateParts j0, DateParts date) {
    const bool isSameYear = date.year == j0.year;
    const bool isSameMonth = isSameYear && date.month == j0.month;
    return {date.day, isSameMonth ? lesson.firstMonth : date.month,
            isSameYear ? lesson.firstYear : date.year};
}

void appendNumber(std::string& text, int number) {
    // For a 32-bit int digits10 is 9; a tenth digit and a sign make 11 characters, the length of
    // -2147483648, so to_chars() always has room.
    std::array<char, std::numeric_limits<int>::digits10 + 2> digits{};
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    text.append(digits.begin(), end);
}

// What dateString() gives for the spelled date, written over `text` without spelling its parts first: a
// list's lessons may be tens of thousands, each with its dates.
void writeDateString(std::string& text, const LessonRecord& lesson, DateParts j0, DateParts date) {
    // The same tests as in spelled(). The two must agree, or a date's string and its kept parts
    // would differ.
    const bool isSameYear = date.year == j0.year;
    const bool isSameMonth = isSameYear && date.month == j0.month;
    text.clear();
    appendNumber(text, date.day);
    text += '/';
    // The casts to void give both branches of the conditional the same type.
    isSameMonth ? void(text += lesson.firstMonth.text()) : appendNumber(text, date.month);
    text += '/';
    isSameYear ? void(text += lesson.firstYear.text()) : appendNumber(text, date.year);
}

// The Js that give a date, read once for all the lessons of a list.
std::vector<int> usableOffsets(std::span<const NumberOrText> days) {
    std::vector<int> offsets;
    for (const NumberOrText& j : days) {
        const auto offset = j.wholeNumber();
        // A J too large for an int arrives as the largest int, so this limit drops it as well.
        if (offset && *offset <= largestUsableJ) offsets.push_back(*offset);
    }
    return offsets;
}

// Changes the lesson even when the date proves impossible: the leading zeros are dropped before
// the date is judged.
std::optional<DateParts> j0Of(LessonRecord& lesson) {
    lesson.firstMonth.dropLeadingZero();
    lesson.firstDay.dropLeadingZero();
    return realDate(lesson.firstDay, lesson.firstMonth, lesson.firstYear);
}

void computeDates(LessonRecord& lesson, std::span<const int> offsets) {
    const auto j0 = j0Of(lesson);
    if (!j0) return;
    // Comes after the J0 check, so that an impossible J0 leaves the old dates alone. Surplus dates
    // are cut off, and the remaining strings are overwritten.
    lesson.dates.resize(offsets.size());
    const DaysFrom fromJ0(*j0);
    for (std::size_t i = 0; i < offsets.size(); ++i)
        writeDateString(lesson.dates[i], lesson, *j0, fromJ0.plus(offsets[i]));
}

// "work.json" keeps the parts of the dates computed last.
void keepPartsOfDates(WorkRecord& work, LessonRecord& lesson, std::span<const int> offsets,
                      std::size_t jCount) {
    // All three are emptied before J0 is checked, so an impossible J0 leaves them present but
    // empty instead of holding another lesson's parts.
    for (auto* parts : {&work.day, &work.month, &work.year}) parts->emplace().reserve(jCount);
    const auto j0 = j0Of(lesson);
    if (!j0) return;
    for (const int offset : offsets) {
        SpelledDate date = spelled(lesson, *j0, addDays(*j0, offset));
        work.day->push_back(std::move(date.day));
        work.month->push_back(std::move(date.month));
        work.year->push_back(std::move(date.year));
    }
}

void recomputeLessonsOfList(MyData& myData, const ListOfJsRecord& list) {
    const std::vector<int> offsets = usableOffsets(list.days);
    LessonRecord* last = nullptr;
    // One reconciler serves the whole list. It is destroyed when this function returns, which
    // completes the day lists before updateAllLessons() syncs the colours.
    Reconciler reconciler(myData);
    forEachLesson(myData.work, [&](const TopicRecord& topic, LessonRecord& lesson) {
        if (lesson.listName != list.name) return;
        computeDates(lesson, offsets);
        reconciler.removeOutdatedEntries(lesson);
        reconciler.addMissingEntries(topic, lesson);
        last = &lesson;
    });
    // When no lesson uses the list, the parts kept earlier stay.
    if (last) keepPartsOfDates(myData.work, *last, offsets, list.days.size());
}

// Removes even the entries that are still due, so they start again unticked. The reconciler ends
// with this function, before the caller syncs the colours.
void renewEntries(MyData& myData, const TopicRecord& topic, const LessonRecord& lesson) {
    Reconciler reconciler(myData);
    reconciler.removeAllEntries(lesson);
    reconciler.addMissingEntries(topic, lesson);
}

}  // namespace

void computeRevisionDates(WorkRecord& work, LessonRecord& lesson, std::span<const NumberOrText> days) {
    const std::vector<int> offsets = usableOffsets(days);
    computeDates(lesson, offsets);
    keepPartsOfDates(work, lesson, offsets, days.size());
}

void updateAllLessons(MyData& myData, const ListOfJsRecord& list) {
    recomputeLessonsOfList(myData, list);
    syncTopicColours(myData);
}

void updateAllLessons2(MyData& myData, LessonPlace place) {
    LessonRecord& lesson = myData.work.lessonAt(place);
    const auto listNumber = listNumberOf(myData, lesson);
    if (!listNumber) return;
    computeRevisionDates(myData.work, lesson, myData.listOfJs[*listNumber].days);
    renewEntries(myData, myData.work.topic[place.topicNumber], lesson);
    syncTopicColours(myData);
}

}  // namespace varuno
