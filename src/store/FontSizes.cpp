/*
 * Finds font sizes for a screen by measuring sample texts, and reads them back with a fallback.
 * Calibration scales each row's limits from the design grid to the screen and tries sizes one by
 * one. Table rows and stored values share the index given by FontSize, so the rows must keep its
 * order.
 */
#include "store/FontSizes.h"

namespace varuno {
namespace {

constexpr double designWidth = 1080;
constexpr double designHeight = 1920;
constexpr int smallestSize = 1;
constexpr int largestSize = 1000;

constexpr std::string_view longSample =
    "Selecttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttttt";

struct Calibration {
    std::string_view name;
    std::string_view sample;
    double targetHeight;  // on the design grid, like the next two
    double widthLimit;
    int fallbackSize;
    // When set, the size also grows until the sample is as wide as the limit, not just tall
    // enough.
    bool growsOnWidth = false;
};

// In the order of FontSize.
constexpr std::array<Calibration, numberOfFontSizes> calibrations{{
    {"size20", "Ajouter un", 40, 180, 34},
    {"size30", "Modifier la couleur", 70, 240, 28},
    {"size35", longSample, 40, 736, 30},
    {"size40", longSample, 45, 816, 33},
    {"size50", longSample.substr(0, 70), 55, 1036, 43, true},
    {"size55", longSample, 63, 1116, 45},
    {"size60", longSample, 67, 1256, 51},
    {"size65", longSample, 73, 1332, 54},
    {"size70", longSample, 80, 1412, 57},
    {"size80", longSample, 89, 1632, 66},
    {"size110", longSample, 123, 2292, 93},
    {"sizeForAddTime", "Ajouter un horaire", 100, 385, 47},
    {"sizeForTodTomPlanning", "Aujourd'hui", 80, 320, 62},
}};

constexpr std::size_t indexOf(FontSize size) {
    return static_cast<std::size_t>(size);
}

int fittedSize(const Calibration& calibration, const ScreenMetrics& screen) {
    const std::string sample(calibration.sample);
    const double targetHeight = screen.generalHeight * calibration.targetHeight / designHeight;
    // On a screen 720 wide, the limit of 180 for size20 becomes 720 * 180 / 1080 = 120.
    const double widthLimit = screen.generalWidth * calibration.widthLimit / designWidth;
    const auto isTooSmall = [&](TextExtent extent) {
        return extent.height < targetHeight || (calibration.growsOnWidth && extent.width < widthLimit);
    };

    // Grows to the target first and then shrinks, so the width limit wins over the height. The
    // bounds end both loops even if no size fits.
    int size = smallestSize;
    while (size < largestSize && isTooSmall(screen.measure(sample, size))) ++size;
    while (size > smallestSize && screen.measure(sample, size).width > widthLimit) --size;
    return size;
}

}  // namespace

int FontSizeTable::operator[](FontSize size) const {
    // An absent value becomes 0, which is below the smallest size and so leads to the fallback.
    const double value = stored[indexOf(size)].value_or(0);
    const bool isSensible = value >= smallestSize && value <= largestSize;
    // Fractions are cut off: 48.7 gives 48.
    return isSensible ? static_cast<int>(value) : calibrations[indexOf(size)].fallbackSize;
}

bool FontSizeTable::isCalibrated() const {
    // Looks at one size alone, the last that calibrateFontSizes fills.
    return stored[indexOf(FontSize::sizeForTodTomPlanning)].has_value();
}

std::string_view nameOf(FontSize size) {
    return calibrations[indexOf(size)].name;
}

FontSizeTable calibrateFontSizes(const ScreenMetrics& screen) {
    FontSizeTable table;
    for (std::size_t i = 0; i < numberOfFontSizes; ++i) table.stored[i] = fittedSize(calibrations[i], screen);
    return table;
}

}  // namespace varuno
