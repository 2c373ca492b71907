#include "daily/BoxTimes.h"

#include <gmock/gmock.h>

namespace varuno::daily {
namespace {

struct Case {
    double boxHeight;
    double oneLineWidth;
    TimesForm form;
    double firstY;
    double secondY = 0;
};

// Lines 45 high, and room for a line 300 wide.
TEST(BoxTimes, TwoLinesWhileTheyMissEachOtherThenOneLineThenTheStartAlone) {
    constexpr double lineHeight = 45;
    constexpr double room = 300;
    for (const Case& expected : {
             Case{150, 250, TimesForm::TwoLines, 25, 125},
             // The start's bottom meets the end's top.
             Case{95, 250, TimesForm::TwoLines, 25, 70},
             Case{94.5, 250, TimesForm::OneLine, 47.25},
             Case{75, 250, TimesForm::OneLine, 37.5},
             Case{50, 300, TimesForm::OneLine, 25},
             Case{45, 250, TimesForm::OneLine, 22.5},
             Case{44.5, 250, TimesForm::StartAlone, 22.25},
             Case{25, 250, TimesForm::StartAlone, 12.5},
             Case{0, 250, TimesForm::StartAlone, 0},
             // A line wider than the room it has.
             Case{50, 301, TimesForm::StartAlone, 25},
             Case{150, 400, TimesForm::TwoLines, 25, 125},
         }) {
        const PlacedTimes placed = placeTimes({expected.boxHeight, lineHeight, expected.oneLineWidth, room});
        EXPECT_EQ(placed.form, expected.form) << expected.boxHeight << " " << expected.oneLineWidth;
        EXPECT_DOUBLE_EQ(placed.firstY, expected.firstY) << expected.boxHeight;
        if (expected.form == TimesForm::TwoLines) {
            EXPECT_DOUBLE_EQ(placed.secondY, expected.secondY) << expected.boxHeight;
        }
    }
}

}  // namespace
}  // namespace varuno::daily
