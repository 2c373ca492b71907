/*
 * Calibrates font sizes against made-up screens whose text measures follow a simple formula, so
 * that the expected sizes can be worked out by hand. The last test reads a table that was never
 * calibrated.
 */
#include <gtest/gtest.h>

#include "store/FakeDocuments.h"
#include "store/FontSizes.h"

namespace varuno {
namespace {

TEST(FontSizes, ReachTheirHeightUnlessTooWide) {
    const FontSizeTable wide = calibrateFontSizes(plainScreen());
    EXPECT_EQ(wide[FontSize::size20], 36);  // exactly as wide as its limit
    EXPECT_EQ(wide[FontSize::size50], 29);
    EXPECT_EQ(wide[FontSize::size110], 63);

    // Letters here are a tenth of the font size wide instead of half, so width stops a size much
    // later.
    const auto narrowFont = [](const std::string& text, int size) {
        return TextExtent{static_cast<double>(text.size()) * size / 10, size * 1.0};
    };
    const FontSizeTable narrow = calibrateFontSizes({1080, 1920, narrowFont});
    // Only size50 goes on growing until it fills its width.
    EXPECT_EQ(narrow.stored,
              (decltype(narrow.stored){40, 70, 40, 45, 148, 63, 67, 73, 80, 89, 123, 100, 80}));
    EXPECT_EQ(calibrateFontSizes({540, 960, narrowFont})[FontSize::size30], 35);
}

TEST(FontSizes, AreBoundedWhateverTheDisplayMeasures) {
    // Text measures the same at any size, so growing never brings a size nearer to its height or
    // width. The search must still end: at 1000 when nothing has any extent, at 1 when everything
    // is too large.
    const auto always = [](double extent) {
        return calibrateFontSizes({1080, 1920, [=](const std::string&, int) {
                                       return TextExtent{extent, extent};
                                   }});
    };
    EXPECT_EQ(always(0)[FontSize::size60], 1000);
    EXPECT_EQ(always(1e9)[FontSize::size60], 1);
}

TEST(FontSizes, AbsentOrAbsurdOnesAreDrawnAtASensibleSize) {
    // Whatever is stored, the size read must lie between 35 and 55.
    for (const std::optional<double> stored : {std::optional<double>{}, {0.0}, {-4.0}, {1e300}}) {
        FontSizeTable table;
        table.stored.fill(stored);
        EXPECT_NEAR(table[FontSize::size50], 45, 10);
    }
}

}  // namespace
}  // namespace varuno
