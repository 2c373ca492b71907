// The lessons of any day, in the shape of a day list, for the screens that only show them.
#pragma once

#include <vector>

#include "platform/DateParts.h"
#include "store/MyData.h"

namespace varuno {

// In the order of the store, each topic with its colour. The entries hold name and lessonNumber, and
// entryColour(entry, Day::Today) is their green.
std::vector<DayTopicRecord> lessonsDueOn(const WorkRecord& work, DateParts date);

// The same for the date typed into newDay3, newMonth3 and newYear3, whose "01" to "09" become numbers.
// An impossible or partial date finds nothing. Needs no save.
std::vector<DayTopicRecord> searchLessons(WorkRecord& work);

// The list without its ticked entries and the topics that have no other.
std::vector<DayTopicRecord> untickedTopics(const DayWorkRecord& list);

}  // namespace varuno
