// Carries the two revision lists from the stored day to today.
#pragma once

#include "platform/DateParts.h"
#include "store/MyData.h"

namespace varuno {

enum class StoredDayIs {
    Today,
    Earlier,  // or not set yet: roll over
    Later,    // the device's date went back
};

// The date guard's decision.
StoredDayIs compareStoredDay(const StoredDayRecord& date2, DateParts today);

// Drops what was ticked, carries what was not, and adds what fell due, for any number of days. The first
// start only sets the stored day, and a stored day that is not earlier changes nothing. Save rolloverFiles.
void rollOver(MyData& myData, DateParts today);

// "It's the proper date.": builds both lists for today from the lessons alone, without repeats or time
// slots. The rollover is included. Save rolloverFiles.
void acceptProperDate(MyData& myData, DateParts today);

}  // namespace varuno
