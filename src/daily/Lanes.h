// The layout that always has room: the periods in order of time, each in the first lane that is free.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "daily/Period.h"

namespace varuno::daily {

// A placement for each period; only those at the positions in `boxed` get a box. A run of overlapping periods
// has no more lanes than it needs at its busiest, and a box widens over the free lanes to its right.
std::vector<Placement> placeInLanes(std::span<const Period> periods, std::vector<std::size_t> boxed);

}  // namespace varuno::daily
