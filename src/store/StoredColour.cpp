/*
 * Turns stored colour parts into fractions that can be drawn; a colour that lacks any of its three
 * parts counts as none.
 */
#include "store/StoredColour.h"

#include <algorithm>

namespace varuno {

std::optional<ColourFractions> StoredColour::fractions() const {
    if (!rColor || !gColor || !bColor) return std::nullopt;
    return withinRange({*rColor, *gColor, *bColor});
}

ColourFractions withinRange(ColourFractions colour) {
    // 1.2 becomes 1, and -0.1 becomes 0.
    const auto fraction = [](double value) { return std::clamp(value, 0.0, 1.0); };
    return {fraction(colour.red), fraction(colour.green), fraction(colour.blue)};
}

}  // namespace varuno
