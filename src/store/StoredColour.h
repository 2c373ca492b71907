// Colours as the records hold them.
#pragma once

#include <optional>

namespace varuno {

// Each from 0 to 1.
struct ColourFractions {
    double red = 0;
    double green = 0;
    double blue = 0;

    bool operator==(const ColourFractions&) const = default;
};

// A topic's colour, absent until the colour picker has closed for it.
struct StoredColour {
    std::optional<double> rColor{};
    std::optional<double> gColor{};
    std::optional<double> bColor{};

    // Nothing for a topic without a colour.
    std::optional<ColourFractions> fractions() const;

    bool operator==(const StoredColour&) const = default;
};

// The nearest colour that can be drawn, whatever a file held.
ColourFractions withinRange(ColourFractions colour);

}  // namespace varuno
