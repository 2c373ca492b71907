// The measures that the pager, the side menu and the tutorial judge a sideways drag by.
#pragma once

#include "common/Grid.h"
#include "platform/Clock.h"

namespace varuno::shell {

// In design units.
inline constexpr double dragStart = 30;
inline constexpr double pageChangeDistance = 535;

// The speed is an average over the whole touch, in content units: it does not scale with the grid.
inline bool isFling(double length, Milliseconds duration) {
    constexpr double flingSpeed = 0.5;
    return length > flingSpeed * static_cast<double>(duration.count());
}

// 1 to turn to the page on the right, -1 to the one on the left, 0 to stay. Lengths are in content units,
// the signed one positive to the right.
inline int pageStep(const Grid& grid, double length, double signedLength, Milliseconds duration) {
    const bool isEnough = length > grid.x(pageChangeDistance) || isFling(length, duration);
    if (signedLength == 0 || !isEnough) return 0;
    return signedLength < 0 ? 1 : -1;
}

}  // namespace varuno::shell
