// A colour and its opacity, each channel a fraction from 0 to 1.
#pragma once

namespace varuno {

struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const Colour&) const = default;
    constexpr Colour withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    constexpr Colour times(double factor) const {
        return {red * factor, green * factor, blue * factor, alpha};
    }
};

// From channels of 0 to 255.
constexpr Colour rgb(int red, int green, int blue) {
    return {red / 255.0, green / 255.0, blue / 255.0};
}

inline constexpr Colour transparent{0, 0, 0, 0};

}  // namespace varuno
