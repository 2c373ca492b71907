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
    if (!myData.date2.date) return;
    dateForToday_ = dateString(*myData.date2.date);
    dateForTomorrow_ = dateString(nextDay(*myData.date2.date));
}

void Reconciler::removeOutdatedEntries(const LessonRecord& lesson) {
    if (!hasStoredDay()) return;
    if (today_.holds(lesson.lessonNumber, isNotCarried) && !lesson.isDueOn(dateForToday_)) {
        today_.remove(lesson.lessonNumber, isNotCarried);
        tomorrow_.remove(lesson.lessonNumber, repeatsDueEntry);
    }
    if (!lesson.isDueOn(dateForTomorrow_)) tomorrow_.remove(lesson.lessonNumber, isDueTomorrow);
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
    if (lesson.isDueOn(dateForToday_) && !today_.holds(lesson.lessonNumber, isNotCarried)) {
        tomorrow_.add(topic.name, repeatCandidateOf(today_.add(topic.name, dueEntry(false))));
    }
    if (lesson.isDueOn(dateForTomorrow_) && !tomorrow_.holds(lesson.lessonNumber, isDueTomorrow)) {
        tomorrow_.add(topic.name, dueEntry(tomorrowTicked));
    }
}

}  // namespace varuno
