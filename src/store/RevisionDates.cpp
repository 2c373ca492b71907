#include "store/RevisionDates.h"

#include "store/Calendar.h"
#include "store/DayColours.h"
#include "store/ListEdits.h"
#include "store/Reconciler.h"

namespace varuno {
namespace {

// Some thousands of years: far beyond what can be typed, and safe to add to any date.
constexpr int largestUsableJ = 1'000'000;

// The month and the year keep the spelling of J0 until the date leaves them.
void appendDate(WorkRecord& work, LessonRecord& lesson, DateParts j0, DateParts date) {
    const bool isSameYear = date.year == j0.year;
    const bool isSameMonth = isSameYear && date.month == j0.month;
    lesson.dates.push_back(dateString(work.day->emplace_back(date.day),
                                      work.month->emplace_back(isSameMonth ? lesson.firstMonth : date.month),
                                      work.year->emplace_back(isSameYear ? lesson.firstYear : date.year)));
}

void recomputeLessonsOfList(MyData& myData, const ListOfJsRecord& list) {
    Reconciler reconciler(myData);
    forEachLesson(myData.work, [&](const TopicRecord& topic, LessonRecord& lesson) {
        if (lesson.listName != list.name) return;
        computeRevisionDates(myData.work, lesson, list.days);
        reconciler.removeOutdatedEntries(lesson);
        reconciler.addMissingEntries(topic, lesson);
    });
}

void renewEntries(MyData& myData, const TopicRecord& topic, const LessonRecord& lesson) {
    Reconciler reconciler(myData);
    reconciler.removeAllEntries(lesson);
    reconciler.addMissingEntries(topic, lesson);
}

}  // namespace

void computeRevisionDates(WorkRecord& work, LessonRecord& lesson, std::span<const NumberOrText> days) {
    for (auto* parts : {&work.day, &work.month, &work.year}) parts->emplace().reserve(days.size());
    lesson.firstMonth.dropLeadingZero();
    lesson.firstDay.dropLeadingZero();
    const auto j0 = realDate(lesson.firstDay, lesson.firstMonth, lesson.firstYear);
    if (!j0) return;

    lesson.dates.clear();
    for (const NumberOrText& j : days) {
        const auto offset = j.wholeNumber();
        if (offset && *offset <= largestUsableJ) appendDate(work, lesson, *j0, addDays(*j0, *offset));
    }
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
