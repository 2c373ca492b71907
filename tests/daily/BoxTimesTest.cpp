#include "daily/BoxTimes.h"

#include <gmock/gmock.h>

namespace varuno::daily {
namespace {

constexpr double minuteHeight = 2.5;

// The times' fonts, in units of the design grid, as the three screens fit them: 16, 22 and 33 pixels for the
// large one on 540 by 960, 720 by 1280 and 1080 by 1920, and 14, 19 and 29 pixels for the small one, with
// digits 0.72 of that tall, a little less than the screens draw them. The exact thresholds are pinned below.
struct Screen {
    const char* name;
    double largeDigits;
    double smallDigits;
};
constexpr Screen screens[]{{"540x960", 0.72 * 32, 0.72 * 28},
                           {"720x1280", 0.72 * 33, 0.72 * 28.5},
                           {"1080x1920", 0.72 * 33, 0.72 * 29}};

struct Case {
    int minutes;
    bool isSmall;
    // Whether the box has room for the line of times beside the name with all its words.
    bool hasRoomForALine;
    TimesForm form;
};

TEST(BoxTimes, TwoLinesWhereverTheirDigitsDoNotTouchOneLineWhereTheNameKeepsItsWordsThenTheStartAlone) {
    using enum TimesForm;
    constexpr double wideLine = 200;
    for (const Screen& screen : screens) {
        for (const Case& expected : {
                 // From 35 minutes on, in any number of columns, the digits stand well apart.
                 Case{60, false, true, TwoLines},
                 Case{35, false, true, TwoLines},
                 Case{35, false, false, TwoLines},
                 // Four columns take the small times, which at 30 minutes are apart too.
                 Case{30, true, false, TwoLines},
                 Case{30, true, true, TwoLines},
                 // The large ones at 30 minutes nearly touch: one line where it fits, else close together.
                 Case{30, false, true, OneLine},
                 Case{30, false, false, TwoLines},
                 // Below, two lines would cover each other.
                 Case{25, false, true, OneLine},
                 Case{25, false, false, StartAlone},
                 Case{20, false, true, OneLine},
                 Case{20, true, false, StartAlone},
                 // The digits still fit in 10 minutes, though a line of text would not.
                 Case{15, false, true, OneLine},
                 Case{10, true, true, OneLine},
                 Case{10, true, false, StartAlone},
                 Case{0, true, true, StartAlone},
             }) {
            const double height = minuteHeight * expected.minutes;
            const PlacedTimes placed =
                placeTimes({.boxHeight = height,
                            .digitsHeight = expected.isSmall ? screen.smallDigits : screen.largeDigits,
                            .oneLineWidth = wideLine,
                            .oneLineRoom = expected.hasRoomForALine ? wideLine : wideLine - 1});
            const std::string label = std::string(screen.name) + ", " + std::to_string(expected.minutes) +
                                      " minutes" + (expected.isSmall ? ", small" : "") +
                                      (expected.hasRoomForALine ? "" : ", no room");
            EXPECT_EQ(placed.form, expected.form) << label;
            if (placed.form == TwoLines) {
                EXPECT_DOUBLE_EQ(placed.firstY, 25) << label;
                EXPECT_DOUBLE_EQ(placed.secondY, height - 25) << label;
            } else {
                EXPECT_DOUBLE_EQ(placed.firstY, height / 2) << label;
            }
        }
    }
}

struct Threshold {
    double boxHeight;
    bool hasRoomForALine;
    TimesForm form;
};

// Digits 24 high, so that two lines stand well apart from a gap of 3 between them.
TEST(BoxTimes, EachFormHoldsExactlyUpToItsThreshold) {
    using enum TimesForm;
    constexpr double digits = 24;
    constexpr double twoInsets = 50;
    for (const Threshold& expected : {
             Threshold{twoInsets + digits + 3, true, TwoLines},
             Threshold{twoInsets + digits + 2.999, true, OneLine},
             Threshold{twoInsets + digits + 2.999, false, TwoLines},
             Threshold{twoInsets + digits + 0.001, false, TwoLines},
             // The digits of the two lines would touch.
             Threshold{twoInsets + digits, false, StartAlone},
             Threshold{digits, true, OneLine},
             Threshold{digits - 0.001, true, StartAlone},
         }) {
        const PlacedTimes placed = placeTimes({.boxHeight = expected.boxHeight,
                                               .digitsHeight = digits,
                                               .oneLineWidth = 200,
                                               .oneLineRoom = expected.hasRoomForALine ? 200.0 : 199.0});
        EXPECT_EQ(placed.form, expected.form)
            << expected.boxHeight << (expected.hasRoomForALine ? "" : ", no room");
    }
}

}  // namespace
}  // namespace varuno::daily
