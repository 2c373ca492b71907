// The mathematics of the colour picker: from where its controls stand to a colour, and back.
#pragma once

#include <array>
#include <cstddef>

#include "platform/Colour.h"

namespace varuno::newlesson {

// The hue bar from top to bottom: red, magenta, blue, cyan, green, yellow, red.
inline constexpr std::array<Colour, 7> hueStops{
    {{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}};
inline constexpr std::size_t hueSegments = hueStops.size() - 1;

// Each from 0 to 1.
struct ColourMix {
    // Down the hue bar.
    double hue = 0;
    // Across the square, and down it.
    double saturation = 1;
    double darkness = 0;
    // Along the opacity bar.
    double opacity = 1;

    bool operator==(const ColourMix&) const = default;
};

// The pure colour at that fraction of the hue bar.
Colour hueAt(double fraction);

Colour mixedColour(const ColourMix& mix);

// A grey has the hue red.
ColourMix mixOf(Colour colour);

}  // namespace varuno::newlesson
