// What the user does to an entry of a day list: ticking it and planning its time.
#pragma once

#include "store/MyData.h"

namespace varuno {

// Ticks or unticks today's entry of that number, and its repeat candidate with it. True when it is now
// ticked. Save dayListFiles.
bool toggleTick(MyData& myData, SerialNumber number);

// False, with nothing changed, when the slot is incomplete or fails checkTimeSlot(), or there is no such
// entry. Save fileOf(day).
bool setTimeSlot(MyData& myData, Day day, SerialNumber number, const TimeSlot& slot);

// Save fileOf(day).
void deleteTimeSlot(MyData& myData, Day day, SerialNumber number);

}  // namespace varuno
