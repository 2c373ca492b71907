// The time planned for an entry of a day list, and the checks that it must pass.
#pragma once

#include <vector>

#include "store/NumberOrText.h"

namespace varuno {

// Start and end as they were typed.
struct TimeSlot {
    NumberOrText hour{};
    NumberOrText minute{};
    NumberOrText hour1{};
    NumberOrText minute1{};

    // All four are whole numbers.
    bool isComplete() const;

    // Minutes since midnight. Whatever a file held, 0 <= start() <= end() < 24 * 60.
    int start() const;
    int end() const;

    bool operator==(const TimeSlot&) const = default;
};

enum class SlotRefusal { HourAbove23, EndsAfterMidnight, MinuteAbove59, EndsBeforeStart };

// Every check that the slot fails, in the order of the enum. An incomplete slot is not checked.
std::vector<SlotRefusal> checkTimeSlot(const TimeSlot& slot);

}  // namespace varuno
