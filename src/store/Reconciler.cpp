/*
 * Adds and removes day-list entries to match a lesson's date strings, which are compared as text
 * with the stored day and the day after it. Entries are found by lesson number and a predicate; a
 * carried entry passes none of the predicates, which is what keeps it in place. In tomorrow's
 * list, wasSimplyRepeatedFromWFT tells a repeat of today's entry from one due tomorrow, so that
 * either can go without the other.
 */
#include "store/Reconciler.h"

#include "store/Calendar.h"

namespace varuno {
namespace {

bool isNotCarried(const DayLessonRecord& entry) {
    return !entry.wasRepeated.isTrue();
}

bool repeatsDueEntry(const DayLessonRecord& entry) {
    return isNotCarried(entry) && entry.wasSimplyRepeatedFromWFT.isTrue();
}

bool isDueTomorrow(const DayLessonRecord& entry) {
    return isNotCarried(entry) && !entry.wasSimplyRepeatedFromWFT.isTrue();
}

}  // namespace

Reconciler::Reconciler(MyData& myData)
    : today_(myData.workForToday, &myData.workForTomorrow), tomorrow_(myData.workForTomorrow) {
    // Both date strings then stay empty, which is how hasStoredDay() knows.
    if (!myData.date2.date) return;
    dateForToday_ = dateString(*myData.date2.date);
    dateForTomorrow_ = dateString(nextDay(*myData.date2.date));
}

// One walk of the dates for both days: a whole list's lessons come through here.
Reconciler::DueDays Reconciler::dueDaysOf(const LessonRecord& lesson) const {
    DueDays due;
    for (const std::string& date : lesson.dates) {
        due.today = due.today || date == dateForToday_;
        due.tomorrow = due.tomorrow || date == dateForTomorrow_;
    }
    return due;
}

void Reconciler::removeOutdatedEntries(const LessonRecord& lesson) {
    if (!hasStoredDay()) return;
    const DueDays due = dueDaysOf(lesson);
    // Today's entry takes its repeat in tomorrow's list along. An entry that is due tomorrow in
    // its own right is left to the check below.
    if (!due.today && today_.holds(lesson.lessonNumber, isNotCarried)) {
        today_.remove(lesson.lessonNumber, isNotCarried);
        tomorrow_.remove(lesson.lessonNumber, repeatsDueEntry);
    }
    if (!due.tomorrow) tomorrow_.remove(lesson.lessonNumber, isDueTomorrow);
}

void Reconciler::removeAllEntries(const LessonRecord& lesson) {
    if (!hasStoredDay()) return;
    today_.remove(lesson.lessonNumber, isNotCarried);
    tomorrow_.remove(lesson.lessonNumber, isNotCarried);
}

void Reconciler::addMissingEntries(const TopicRecord& topic, const LessonRecord& lesson,
                                   Flag tomorrowTicked) {
    if (!hasStoredDay()) return;
    const auto dueEntry = [&](Flag ticked) {
        return DayLessonRecord{.name = lesson.name, .lessonNumber = lesson.lessonNumber, .ticked = ticked};
    };
    const DueDays due = dueDaysOf(lesson);
    if (due.today && !today_.holds(lesson.lessonNumber, isNotCarried)) {
        // Today's entry is added first, because tomorrow's repeat is derived from the entry that
        // this add returns.
        tomorrow_.add(topic.name, repeatCandidateOf(today_.add(topic.name, dueEntry(false))));
    }
    // An entry flagged as a repeat does not count as present here.
    if (due.tomorrow && !tomorrow_.holds(lesson.lessonNumber, isDueTomorrow)) {
        tomorrow_.add(topic.name, dueEntry(tomorrowTicked));
    }
}

}  // namespace varuno
