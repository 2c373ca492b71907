/*
 * Finds the lessons whose list name matches no list, and lets each be given one before a single
 * recomputation. attachToList() is meant to run for the places from lessonsWithoutList() first,
 * and finishListRepair() after them.
 */
#include "store/ListRepair.h"

#include "store/ListEdits.h"
#include "store/RevisionDates.h"

namespace varuno {

bool needsListRepair(const WorkRecord& work) {
    return !work.mustCheckIfListAssociated.isFalse();
}

// The places stay valid while lessons are attached one by one, since attaching adds and removes
// none.
std::vector<LessonPlace> lessonsWithoutList(const MyData& myData) {
    std::vector<LessonPlace> places;
    for (std::size_t topicNumber = 0; topicNumber < myData.work.topic.size(); ++topicNumber) {
        const std::vector<LessonRecord>& lessons = myData.work.topic[topicNumber].lessons;
        for (std::size_t lessonNumber = 0; lessonNumber < lessons.size(); ++lessonNumber) {
            if (!listNumberOf(myData, lessons[lessonNumber])) places.push_back({topicNumber, lessonNumber});
        }
    }
    return places;
}

void attachToList(MyData& myData, LessonPlace place, std::size_t listNumber) {
    LessonRecord& lesson = myData.work.lessonAt(place);
    lesson.listName = myData.listOfJs.at(listNumber).name;
    lesson.listNumber = listNumber;
}

void finishListRepair(MyData& myData) {
    // The flag is cleared last, so an exception in one of these passes leaves the repair still
    // due.
    for (const ListOfJsRecord& list : myData.listOfJs) updateAllLessons(myData, list);
    myData.work.mustCheckIfListAssociated = false;
}

}  // namespace varuno
