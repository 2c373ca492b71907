// A lesson's revision dates, and the day lists kept in step with them.
#pragma once

#include <span>

#include "store/MyData.h"

namespace varuno {

// Gives the lesson one date per J, and turns a J0 day or month "01" to "09" into a number. A lesson whose
// J0 is impossible keeps its dates, and a J that is no usable number of days gives none.
void computeRevisionDates(WorkRecord& work, LessonRecord& lesson, std::span<const NumberOrText> days);

// After the Js of a list changed. A lesson that stays due keeps its entries; carried entries always stay.
// Save lessonFiles.
void updateAllLessons(MyData& myData, const ListOfJsRecord& list);

// After the J0 or the list of one lesson changed. All its entries but the carried ones are made anew.
// A lesson whose list does not exist keeps its dates and entries. Save lessonFiles.
void updateAllLessons2(MyData& myData, LessonPlace place);

}  // namespace varuno
