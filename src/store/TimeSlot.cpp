/*
 * Computes a slot's start and end in minutes since midnight, and lists the reasons to refuse it.
 * start() and end() force their results into one day, while checkTimeSlot() judges the values as
 * typed.
 */
#include "store/TimeSlot.h"

#include <algorithm>
#include <cstdint>

namespace varuno {
namespace {

constexpr int lastHour = 23;
constexpr int lastMinute = 59;
constexpr int minutesPerHour = 60;

std::int64_t valueOf(const NumberOrText& part) {
    return part.wholeNumber().value_or(0);
}

// In 64 bits, because an hour may be the largest int, and 60 times that overflows an int.
std::int64_t minutes(const NumberOrText& hour, const NumberOrText& minute) {
    return valueOf(hour) * minutesPerHour + valueOf(minute);
}

int withinTheDay(std::int64_t minutes) {
    return static_cast<int>(std::min<std::int64_t>(minutes, lastHour * minutesPerHour + lastMinute));
}

}  // namespace

bool TimeSlot::isComplete() const {
    return hour.wholeNumber() && minute.wholeNumber() && hour1.wholeNumber() && minute1.wholeNumber();
}

int TimeSlot::start() const {
    return withinTheDay(minutes(hour, minute));
}

int TimeSlot::end() const {
    // An end before the start is raised to it: 10:30 to 9:00 gives 630 for both.
    return std::max(start(), withinTheDay(minutes(hour1, minute1)));
}

std::vector<SlotRefusal> checkTimeSlot(const TimeSlot& slot) {
    // A slot still being filled in is not refused.
    if (!slot.isComplete()) return {};
    const auto& [hour, minute, hour1, minute1] = slot;
    std::vector<SlotRefusal> refusals;
    if (std::max(valueOf(hour), valueOf(hour1)) > lastHour) refusals.push_back(SlotRefusal::HourAbove23);
    // 10:00 to 0:30 is refused here and again below, since 30 is less than 600.
    if (valueOf(hour1) == 0 && valueOf(hour) != 0) refusals.push_back(SlotRefusal::EndsAfterMidnight);
    if (std::max(valueOf(minute), valueOf(minute1)) > lastMinute)
        refusals.push_back(SlotRefusal::MinuteAbove59);
    if (minutes(hour1, minute1) < minutes(hour, minute)) refusals.push_back(SlotRefusal::EndsBeforeStart);
    return refusals;
}

}  // namespace varuno
