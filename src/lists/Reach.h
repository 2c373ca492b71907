// Whether a touch falls on a square cell.
#pragma once

#include <cmath>

#include "platform/Geometry.h"

namespace varuno::lists {

// A point on the very border is out of reach.
inline bool isWithinReach(Point point, Point centre, double reach) {
    return std::abs(point.x - centre.x) < reach && std::abs(point.y - centre.y) < reach;
}

}  // namespace varuno::lists
