// The thirteen font sizes of the app, and their fitting to the screen.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace varuno {

// The numbers are labels, not sizes.
enum class FontSize {
    size20,
    size30,
    size35,
    size40,
    size50,
    size55,
    size60,
    size65,
    size70,
    size80,
    size110,
    sizeForAddTime,
    sizeForTodTomPlanning,
};

inline constexpr std::size_t numberOfFontSizes = 13;

struct FontSizeTable {
    // Indexed by FontSize.
    std::array<std::optional<double>, numberOfFontSizes> stored{};

    // In content units. An absent or absurd size gives one that suits the design grid.
    int operator[](FontSize size) const;

    // False for a new table, and for an older one that lacks the newest size.
    bool isCalibrated() const;

    bool operator==(const FontSizeTable&) const = default;
};

// The size's member in "work.json".
std::string_view nameOf(FontSize size);

struct TextExtent {
    double width = 0;
    double height = 0;
};

// What the store needs to know of the display, all in content units.
struct ScreenMetrics {
    // The size of the safe area.
    double generalWidth = 0;
    double generalHeight = 0;
    // Measures one line in the system font.
    std::function<TextExtent(const std::string& text, int fontSize)> measure{};
};

FontSizeTable calibrateFontSizes(const ScreenMetrics& screen);

}  // namespace varuno
