/*
 * Pins the conversion from control settings to a colour with a table, then checks the reverse on
 * two exact values and by a round trip through a grid of colours.
 */
#include "newlesson/ColourMix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace varuno::newlesson {
namespace {

TEST(ColourMix, TheControlsGiveTheirColour) {
    // Hue runs backwards: red, magenta at 1/6, cyan at 0.5, red again at 1. For {0.5, 0.5, 0.5,
    // 0.25}, cyan (0, 1, 1) goes halfway to white, (0.5, 1, 1), then halfway to black, (0.25, 0.5,
    // 0.5); the last control is the alpha.
    const std::pair<ColourMix, Colour> cases[]{
        {{0, 1, 0, 1}, {1, 0, 0}},
        {{1 / 6.0, 1, 0, 1}, {1, 0, 1}},
        {{0.25, 1, 0, 1}, {0.5, 0, 1}},
        {{0.75, 1, 0, 1}, {0.5, 1, 0}},
        {{1, 1, 0, 0}, {1, 0, 0, 0}},
        {{0.5, 0.5, 0.5, 0.25}, {0.25, 0.5, 0.5, 0.25}},
        {{0.3, 0, 0.25, 1}, {0.75, 0.75, 0.75}},
        {{0.3, 0.7, 1, 1}, {0, 0, 0}},
    };
    for (const auto& [mix, colour] : cases) EXPECT_EQ(mixedColour(mix), colour) << mix.hue;
}

TEST(ColourMix, AColourPlacesTheControlsWhereTheyGiveItBack) {
    EXPECT_EQ(mixOf({0.5, 0.5, 0.5}), (ColourMix{0, 0, 0.5, 1}));
    EXPECT_EQ(mixOf({0, 0.5, 0.5}), (ColourMix{0.5, 1, 0.5, 1}));
    const double levels[]{0, 1e-18, 0.3, 0.8, 1};
    for (const double red : levels) {
        for (const double green : levels) {
            for (const double blue : levels) {
                const Colour back = mixedColour(mixOf({red, green, blue}));
                EXPECT_NEAR(std::hypot(back.red - red, back.green - green, back.blue - blue), 0, 1e-9)
                    << red << " " << green << " " << blue;
            }
        }
    }
}

}  // namespace
}  // namespace varuno::newlesson
