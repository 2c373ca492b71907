/*
 * Converts between the picker's four fractions and a colour. One way, white is blended towards the
 * pure hue by saturation and then darkened; mixOf undoes these steps from the largest and smallest
 * channels.
 */
#include "newlesson/ColourMix.h"

#include <algorithm>
#include <cmath>

namespace varuno::newlesson {
namespace {

Colour blend(Colour from, Colour to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share)};
}

// Counted from the stop of the largest channel, towards the stronger of the two others.
double segmentsFromRed(Colour colour, double largest, double spread) {
    // Orange {1, 0.5, 0} gives -0.5 here, thus hue -1/12, which mixOf wraps to 11/12: halfway
    // between yellow and red.
    if (colour.red == largest) return (colour.blue - colour.green) / spread;
    if (colour.blue == largest) return 2 + (colour.green - colour.red) / spread;
    return 4 + (colour.red - colour.blue) / spread;
}

}  // namespace

Colour hueAt(double fraction) {
    const double segments = fraction * hueSegments;
    // A fraction of 1 gives 6 segments; capped at index 5, it blends fully to the last stop, with
    // no read past the end.
    const std::size_t segment = std::min(static_cast<std::size_t>(segments), hueSegments - 1);
    return blend(hueStops.at(segment), hueStops.at(segment + 1), segments - static_cast<double>(segment));
}

Colour mixedColour(const ColourMix& mix) {
    return blend({1, 1, 1}, hueAt(mix.hue), mix.saturation).times(1 - mix.darkness).withAlpha(mix.opacity);
}

ColourMix mixOf(Colour colour) {
    const auto [smallest, largest] = std::minmax({colour.red, colour.green, colour.blue});
    const double spread = largest - smallest;
    // Greys and black leave here, before the divisions by spread and largest.
    if (spread == 0) return {0, 0, 1 - largest, colour.alpha};
    const double hue = segmentsFromRed(colour, largest, spread) / hueSegments;
    return {hue < 0 ? hue + 1 : hue, spread / largest, 1 - largest, colour.alpha};
}

}  // namespace varuno::newlesson
