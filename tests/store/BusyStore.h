// A small store in the middle of its use, which most tests of the rules start from.
#pragma once

#include <gtest/gtest.h>

#include "store/DayEntries.h"
#include "support/Records.h"

namespace varuno {

inline constexpr DateParts today{15, 3, 2025};

inline DateParts daysAgo(int days) {
    return addDays(today, -days);
}

// Today:    Anatomy(Heart#1x Lungs#2+1) Law(Torts#3), Heart with a time slot.
// Tomorrow: Anatomy(Lungs#1 Heart#3>1x Lungs#4>2+1) Law(Contracts#2 Torts#5>3).
inline MyData busyStore() {
    MyData myData = newStoreOn(daysAgo(1));
    learn(myData, "Anatomy", "Heart", daysAgo(2));
    learn(myData, "Anatomy", "Lungs", daysAgo(3));
    learn(myData, "Law", "Torts", daysAgo(3), 1);
    learn(myData, "Law", "Contracts", daysAgo(1));
    rollOver(myData, today);
    toggleTick(myData, 1);
    setTimeSlot(myData, Day::Today, 1, {"9", "00", "10", "30"});
    return myData;
}

inline constexpr LessonPlace heart{0, 0};
inline constexpr LessonPlace lungs{0, 1};
inline constexpr LessonPlace torts{1, 0};
inline constexpr LessonPlace contracts{1, 1};

class BusyStoreTest : public testing::Test {
protected:
    const MyData before = busyStore();
    MyData myData = before;
};

}  // namespace varuno
