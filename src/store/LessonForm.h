// The checks of the new-lesson form and the addition of its lesson.
#pragma once

#include <cstddef>

#include "platform/DateParts.h"
#include "store/MyData.h"

namespace varuno {

// In the order of the checks.
enum class FormCheck {
    EmptyField,
    // Every lesson number has been given.
    NoNumberLeft,
    WrongDate,
    // Warnings. When the user goes on, checkLessonName() is the one check left.
    OtherMonthAndYear,
    OtherYear,
    OtherMonth,
    NameTaken,
    Accepted,
};

// Checks the five buffers newTopic to newYear, and trims the two names in place.
FormCheck checkLessonForm(WorkRecord& work, DateParts today);

// NameTaken or Accepted.
FormCheck checkLessonName(const WorkRecord& work);

struct AddedLesson {
    LessonPlace place;
    bool isInNewTopic = false;  // which has no colour yet
};

// Adds the lesson of a form that passed its checks, on the list of selectedList, with its entries for the
// stored day and the day after. Leaves the buffers as they are. Save lessonFiles.
AddedLesson addLesson(MyData& myData);

// Makes the five buffers absent. Needs no save.
void clearLessonForm(WorkRecord& work);

// Offers today as J0 on a form that has been cleared. Needs no save.
void prefillLessonDate(WorkRecord& work, DateParts today);

// Ends the form's first-use hints, and with them the invitation to add a first lesson. Save File::work.
void markLessonHintsSeen(WorkRecord& work);

// Chooses the form's list by its position in listOfJs. Needs no save.
void selectList(MyData& myData, std::size_t listNumber);

}  // namespace varuno
