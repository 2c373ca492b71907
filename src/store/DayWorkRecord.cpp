/*
 * Finds an entry by walking the day topics in order.
 */
#include "store/DayWorkRecord.h"

#include <algorithm>
#include <utility>

namespace varuno {

DayLessonRecord* DayWorkRecord::findEntry(SerialNumber number) {
    // as_const selects the const overload, which does the search; without it this function would
    // call itself forever.
    return const_cast<DayLessonRecord*>(std::as_const(*this).findEntry(number));
}

const DayLessonRecord* DayWorkRecord::findEntry(SerialNumber number) const {
    for (const DayTopicRecord& dayTopic : topic) {
        const auto found = std::ranges::find(dayTopic.lessons, number, &DayLessonRecord::number);
        if (found != dayTopic.lessons.end()) return &*found;
    }
    return nullptr;
}

}  // namespace varuno
