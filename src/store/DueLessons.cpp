/*
 * Collects lessons or entries into freshly built day topics, so the day lists themselves stay as
 * they are. A day's lessons are found by comparing date texts.
 */
#include "store/DueLessons.h"

#include <utility>

#include "store/Calendar.h"

namespace varuno {
namespace {

std::vector<DayTopicRecord> lessonsWithDate(const WorkRecord& work, const std::string& date) {
    std::vector<DayTopicRecord> found;
    for (const TopicRecord& topic : work.topic) {
        DayTopicRecord dayTopic{.name = topic.name, .colour = topic.colour};
        for (const LessonRecord& lesson : topic.lessons) {
            if (lesson.isDueOn(date))
                dayTopic.lessons.push_back({.name = lesson.name, .lessonNumber = lesson.lessonNumber});
        }
        if (!dayTopic.lessons.empty()) found.push_back(std::move(dayTopic));
    }
    return found;
}

}  // namespace

std::vector<DayTopicRecord> lessonsDueOn(const WorkRecord& work, DateParts date) {
    return lessonsWithDate(work, dateString(date));
}

std::vector<DayTopicRecord> searchLessons(WorkRecord& work) {
    // Stored dates are matched as text, so a typed "05" has to become "5" before the date is put
    // together.
    work.newMonth3.dropLeadingZero();
    work.newDay3.dropLeadingZero();
    return lessonsWithDate(work, dateString(work.newDay3, work.newMonth3, work.newYear3));
}

std::vector<DayTopicRecord> untickedTopics(const DayWorkRecord& list) {
    DayWorkRecord unticked = list;
    removeEntries(unticked, [](const DayLessonRecord& entry) { return entry.ticked.isTrue(); });
    // A member of a local is not moved by a plain return, so the move spares a second copy.
    return std::move(unticked.topic);
}

}  // namespace varuno
