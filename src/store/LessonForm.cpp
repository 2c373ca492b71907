/*
 * Checks the buffers of the new-lesson form and turns them into a stored lesson. checkLessonForm()
 * stops at the first problem or warning. addLesson() repeats none of the checks: it builds the
 * lesson with its number and dates, puts it at the end of its topic and has the Reconciler add its
 * day entries. Clearing makes the buffers absent, which is what lets prefillLessonDate() offer a
 * date again.
 */
#include "store/LessonForm.h"

#include <algorithm>
#include <utility>

#include "store/Calendar.h"
#include "store/Names.h"
#include "store/Reconciler.h"
#include "store/RevisionDates.h"

namespace varuno {
namespace {

bool isBlank(const std::optional<std::string>& name) {
    return !name || trimmedName(*name).empty();
}

bool hasEmptyField(const WorkRecord& work) {
    return isBlank(work.newTopic) || isBlank(work.newLesson) || work.newDay.empty() ||
           work.newMonth.empty() || work.newYear.empty();
}

LessonRecord lessonOfTheForm(MyData& myData) {
    WorkRecord& work = myData.work;
    // A stored numero may lie beyond the end: 4 with three lists falls back to list 0.
    const std::size_t listNumber =
        myData.selectedList.numero < myData.listOfJs.size() ? myData.selectedList.numero : 0;
    const ListOfJsRecord& list = myData.listOfJs.at(listNumber);
    // The number comes from a running counter, not from how many lessons there are, which falls
    // when one is deleted.
    work.totalNumberOfLessons = nextSerialNumber(work.totalNumberOfLessons);
    LessonRecord lesson{.name = trimmedName(work.newLesson.value_or("")),
                        .lessonNumber = work.totalNumberOfLessons,
                        .firstDay = work.newDay,
                        .firstMonth = work.newMonth,
                        .firstYear = work.newYear,
                        .listName = list.name,
                        .listNumber = listNumber};
    // addLesson() has not added the topic yet, so this holds for the first lesson of an empty
    // store.
    if (work.topic.empty()) lesson.isDoneToday = false;
    computeRevisionDates(work, lesson, list.days);
    return lesson;
}

}  // namespace

FormCheck checkLessonForm(WorkRecord& work, DateParts today) {
    // Has to come first: it rules out the absent names that the trims below would dereference.
    if (hasEmptyField(work)) return FormCheck::EmptyField;
    if (work.totalNumberOfLessons >= largestSerialNumber) return FormCheck::NoNumberLeft;
    work.newTopic = trimmedName(*work.newTopic);
    work.newLesson = trimmedName(*work.newLesson);

    const auto j0 = realDate(work.newDay, work.newMonth, work.newYear);
    if (!j0) return FormCheck::WrongDate;
    const bool isOtherMonth = j0->month != today.month;
    // With today on 31 December, a J0 of the next day differs in both month and year. A warning
    // returns before the name is checked, so a taken name then shows only through
    // checkLessonName().
    if (j0->year != today.year) return isOtherMonth ? FormCheck::OtherMonthAndYear : FormCheck::OtherYear;
    return isOtherMonth ? FormCheck::OtherMonth : checkLessonName(work);
}

FormCheck checkLessonName(const WorkRecord& work) {
    return isLessonNameTaken(work, trimmedName(work.newLesson.value_or(""))) ? FormCheck::NameTaken
                                                                             : FormCheck::Accepted;
}

AddedLesson addLesson(MyData& myData) {
    LessonRecord lesson = lessonOfTheForm(myData);
    std::vector<TopicRecord>& topics = myData.work.topic;
    const std::size_t topicsBefore = topics.size();
    TopicRecord& topic = findOrAppendNamed(topics, trimmedName(myData.work.newTopic.value_or("")));
    // emplace_back() gives the lesson inside the topic, so the Reconciler works on the stored one
    // and not on the moved-from local.
    Reconciler(myData).addMissingEntries(topic, topic.lessons.emplace_back(std::move(lesson)), Flag{});
    return {lastLessonOf(myData.work, topic), topics.size() > topicsBefore};
}

void clearLessonForm(WorkRecord& work) {
    work.newTopic = work.newLesson = std::nullopt;
    work.newDay = work.newMonth = work.newYear = NumberOrText{};
    // A new file holds an empty table in the place of this text.
    std::erase_if(work.unknown, [](const UnknownMember& member) { return member.name == "newLesson"; });
}

void prefillLessonDate(WorkRecord& work, DateParts today) {
    // The day stands for all three parts: when it is present, month and year are left alone too.
    if (!work.newDay.isAbsent()) return;
    work.newDay = today.day;
    work.newMonth = today.month;
    work.newYear = today.year;
}

void markLessonHintsSeen(WorkRecord& work) {
    work.tutoNL = work.tuto1WFT = work.tuto11WFT = false;
}

void selectList(MyData& myData, std::size_t listNumber) {
    // Name and position are set together, as addLesson() goes by the position and renameList() by
    // the name.
    myData.selectedList.name = myData.listOfJs.at(listNumber).name;
    myData.selectedList.numero = listNumber;
}

}  // namespace varuno
