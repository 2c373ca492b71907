// Which entries of a day the screens show: all of today's, and those of tomorrow that no tick has called off.
#pragma once

#include <vector>

#include "store/DueLessons.h"

namespace varuno::daily {

inline bool isShownOn(Day day, const DayLessonRecord& entry) {
    return day == Day::Today || !entry.ticked.isTrue();
}

inline std::vector<DayTopicRecord> topicsShownOn(Day day, const MyData& myData) {
    return day == Day::Today ? myData.workForToday.topic : untickedTopics(myData.workForTomorrow);
}

}  // namespace varuno::daily
