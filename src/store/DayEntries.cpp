/*
 * Changes single entries, found by their number within one day's list. A tick is the only change
 * here that reaches both lists, since tomorrow's repeat candidate has to agree with it.
 */
#include "store/DayEntries.h"

namespace varuno {

bool toggleTick(MyData& myData, SerialNumber number) {
    DayLessonRecord* entry = myData.workForToday.findEntry(number);
    if (!entry) return false;
    entry->ticked = !entry->ticked.isTrue();
    forEachEntry(myData.workForTomorrow, [&](DayLessonRecord& candidate) {
        // An entry without a numero never equals a number, so due entries keep their own tick.
        if (candidate.numero == number) candidate.ticked = entry->ticked;
    });
    return entry->ticked.isTrue();
}

bool setTimeSlot(MyData& myData, Day day, SerialNumber number, const TimeSlot& slot) {
    DayLessonRecord* entry = myData.workFor(day).findEntry(number);
    if (!entry || !slot.isComplete() || !checkTimeSlot(slot).empty()) return false;
    entry->slot = slot;
    return true;
}

void deleteTimeSlot(MyData& myData, Day day, SerialNumber number) {
    if (DayLessonRecord* entry = myData.workFor(day).findEntry(number)) entry->slot = {};
}

}  // namespace varuno
