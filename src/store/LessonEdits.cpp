/*
 * Edits one lesson in its topic and carries the change into the day lists of today and tomorrow. A
 * LessonPlace holds positions, while day entries are matched on the lesson's own lessonNumber,
 * which no edit here changes. Typed input is checked before anything is stored. A new J0 or list
 * is stored first, and updateAllLessons2() then works from it.
 */
#include "store/LessonEdits.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "store/Calendar.h"
#include "store/DayColours.h"
#include "store/ListRepair.h"
#include "store/RevisionDates.h"

namespace varuno {
namespace {

bool isSameValue(const NumberOrText& typed, const NumberOrText& stored) {
    // 05 and 5 are the same value. Without the test that typed holds a number, two different texts
    // without one would be equal, as two empty optionals are.
    return typed.text() == stored.text() ||
           (typed.wholeNumber() && typed.wholeNumber() == stored.wholeNumber());
}

auto belongsTo(const LessonRecord& lesson) {
    return [lessonNumber = lesson.lessonNumber](const DayLessonRecord& entry) {
        return entry.lessonNumber == lessonNumber;
    };
}

// place.lessonNumber is a position, not the lesson's own number. When the topic is erased, the
// topics behind it move down by one, so places held from before may no longer fit.
DeleteOutcome removeFromTopic(WorkRecord& work, LessonPlace place) {
    std::vector<LessonRecord>& lessons = work.topic[place.topicNumber].lessons;
    lessons.erase(lessons.begin() + static_cast<std::ptrdiff_t>(place.lessonNumber));
    if (!lessons.empty()) return DeleteOutcome::TopicKept;
    work.topic.erase(work.topic.begin() + static_cast<std::ptrdiff_t>(place.topicNumber));
    return DeleteOutcome::TopicRemoved;
}

// Entries already under the destination stay where they are, and so does the destination.
void moveEntries(DayWorkRecord& list, const LessonRecord& lesson, const std::string& topicName) {
    // Collected first and appended after the loop, since a new destination would grow list.topic
    // while it is being walked.
    std::vector<DayLessonRecord> moved;
    for (std::size_t topic = 0; topic < list.topic.size();) {
        std::vector<DayLessonRecord>& entries = list.topic[topic].lessons;
        const std::size_t movedBefore = moved.size();
        if (list.topic[topic].name != topicName) {
            std::ranges::copy_if(entries, std::back_inserter(moved), belongsTo(lesson));
            std::erase_if(entries, belongsTo(lesson));
        }
        // Only a topic emptied by this move goes; one that was empty before stays. After an erase
        // the same index holds the next topic.
        const bool isEmptied = moved.size() > movedBefore && entries.empty();
        if (isEmptied)
            list.topic.erase(list.topic.begin() + static_cast<std::ptrdiff_t>(topic));
        else
            ++topic;
    }
    // Without this, a day list with no entry of the lesson could gain an empty topic.
    if (moved.empty()) return;
    std::ranges::move(moved, std::back_inserter(findOrAppendNamed(list.topic, topicName).lessons));
}

}  // namespace

NameOutcome renameLesson(MyData& myData, LessonPlace place, std::string_view typedName) {
    LessonRecord& lesson = myData.work.lessonAt(place);
    const std::string name = trimmedName(typedName);
    if (name.empty()) return NameOutcome::Empty;
    // Comes before the check for a taken name, which is not told to leave this lesson out.
    if (name == lesson.name) return NameOutcome::Unchanged;
    if (isLessonNameTaken(myData.work, name)) return NameOutcome::NameTaken;

    lesson.name = name;
    for (const Day day : {Day::Today, Day::Tomorrow}) {
        forEachEntry(myData.workFor(day), [&](DayLessonRecord& entry) {
            if (entry.lessonNumber == lesson.lessonNumber) entry.name = name;
        });
    }
    return NameOutcome::Accepted;
}

J0Outcome changeJ0(MyData& myData, LessonPlace place, const NumberOrText& day, const NumberOrText& month,
                   const NumberOrText& year) {
    LessonRecord& lesson = myData.work.lessonAt(place);
    const bool isSame = isSameValue(day, lesson.firstDay) && isSameValue(month, lesson.firstMonth) &&
                        isSameValue(year, lesson.firstYear);
    // Tested before the date, so a stored date that is not real counts as Unchanged when given
    // again.
    if (day.empty() || month.empty() || year.empty() || isSame) return J0Outcome::Unchanged;
    if (!realDate(day, month, year)) return J0Outcome::WrongDate;

    lesson.firstDay = day;
    lesson.firstMonth = month;
    lesson.firstYear = year;
    lesson.firstDay.dropLeadingZero();
    lesson.firstMonth.dropLeadingZero();
    updateAllLessons2(myData, place);
    return J0Outcome::Changed;
}

void changeList(MyData& myData, LessonPlace place, std::size_t listNumber) {
    attachToList(myData, place, listNumber);
    myData.selectedList.numero2 = listNumber;
    updateAllLessons2(myData, place);
}

MovedLesson moveLesson(MyData& myData, LessonPlace place, std::string_view typedTopicName) {
    WorkRecord& work = myData.work;
    const std::string name = trimmedName(typedTopicName);
    if (name.empty() || name == work.topic.at(place.topicNumber).name) return {MoveOutcome::Unchanged, place};

    // Asked now, because findOrAppendNamed() below leaves a topic of that name in either case.
    const MoveOutcome outcome =
        findNamed(work.topic, name) ? MoveOutcome::Moved : MoveOutcome::MovedToNewTopic;
    LessonRecord lesson = std::move(work.lessonAt(place));
    // The destination is looked up only after this, since erasing a topic shifts the others: when
    // topic 0 loses its only lesson to topic 1, the destination becomes topic 0, and the returned
    // place says so.
    removeFromTopic(work, place);
    for (const Day day : {Day::Today, Day::Tomorrow}) moveEntries(myData.workFor(day), lesson, name);
    TopicRecord& destination = findOrAppendNamed(work.topic, name);
    destination.lessons.push_back(std::move(lesson));
    syncTopicColours(myData);
    return {outcome, lastLessonOf(work, destination)};
}

DeleteOutcome deleteLesson(MyData& myData, LessonPlace place) {
    const LessonRecord& lesson = myData.work.lessonAt(place);
    // The entries go first, since lesson refers into the topic and dangles once removeFromTopic()
    // has erased it.
    for (const Day day : {Day::Today, Day::Tomorrow}) removeEntries(myData.workFor(day), belongsTo(lesson));
    return removeFromTopic(myData.work, place);
}

}  // namespace varuno
