// Puts the periods of a day side by side so that no two cover each other.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "daily/Period.h"

namespace varuno::daily {

// The part of the timetable's width that the boxes share, in content units.
struct Band {
    double left = 0;
    double width = 0;
};

// A placement for each period, in their order. The longest go first, each into the leftmost free column of
// as many as there are periods at its time, or of more when none is free. A day on which that leaves a period
// no room is laid out in lanes instead. A period without length gets a box only inside another.
std::vector<Placement> placeEverything(std::span<const Period> periods, Band band);

}  // namespace varuno::daily
