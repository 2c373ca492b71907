// The one-time repair of older data, whose lessons may have lost their list of Js.
#pragma once

#include <cstddef>
#include <vector>

#include "store/MyData.h"

namespace varuno {

bool needsListRepair(const WorkRecord& work);

// The lessons whose list does not exist, in the order of the store.
std::vector<LessonPlace> lessonsWithoutList(const MyData& myData);

// Gives the lesson a list without recomputing anything. Save File::work.
void attachToList(MyData& myData, LessonPlace place, std::size_t listNumber);

// Recomputes the lessons of every list and marks the repair as done. Save lessonFiles.
void finishListRepair(MyData& myData);

}  // namespace varuno
