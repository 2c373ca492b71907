/*
 * Plays swipes on a simulated phone and checks which home page, or the menu, is at rest
 * afterwards. Each parameterised test runs on a plain display and on one with insets, with a fresh
 * phone each time. Steps inside a test share that phone, so the loops first bring up their page.
 */
#include <gmock/gmock.h>

#include "common/Palette.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

// A height at which no page has a control.
constexpr double y = 1215;
// Each table is indexed by indexOf(page), so they must keep the same order.
constexpr std::array titles{"Work of the day", "Planning", "New lesson"};
constexpr std::array landmarks{"No lesson to revise today!", "Tomorrow", "Date of D0"};
constexpr std::array landmarkXs{540.0, 517.5, 540.0};

void expectShown(const Phone& phone, HomePage page) {
    const int index = indexOf(page);
    EXPECT_EQ(phone.title(), titles.at(index));
    EXPECT_NEAR(phone.find(landmarks.at(index)).centre().x, landmarkXs.at(index), 0.01);
    EXPECT_EQ(phone.colourAt(180 + 360 * index, 287.5), palette::titleBlue);
}

class Swipes : public testing::TestWithParam<Display> {
protected:
    Phone phone{{.display = GetParam()}};
};

TEST_P(Swipes, DragsAndFlingsTurnThePagesByTheirRules) {
    using enum HomePage;
    struct Case {
        const char* what;
        HomePage from;
        Point start;
        Point travel;
        Milliseconds duration;
        HomePage to;
    };
    // Slow drags go by distance: 510 pixels turn the page, 400 do not. Fast ones go by speed: 25
    // pixels in 20 ms suffice on the outer pages, but on Planning, which has neighbours on both
    // sides, they do not, while 100 in 40 ms do.
    const std::vector<Case> cases{
        {"long drag", WorkOfTheDay, {900, y}, {-600, 0}, 8000ms, Planning},
        {"the hand-over counts twice", WorkOfTheDay, {900, y}, {-510, 0}, 8000ms, Planning},
        {"short drag", WorkOfTheDay, {900, y}, {-400, 0}, 8000ms, WorkOfTheDay},
        {"no page on the left", WorkOfTheDay, {100, y}, {800, 0}, 40ms, WorkOfTheDay},
        {"flick", WorkOfTheDay, {900, y}, {-25, 0}, 20ms, Planning},
        {"vertical", WorkOfTheDay, {900, y}, {-600, -700}, 40ms, WorkOfTheDay},
        {"leftwards from the edge", WorkOfTheDay, {45, y}, {-40, 0}, 20ms, WorkOfTheDay},
        {"fling left", Planning, {600, y}, {-100, 0}, 40ms, NewLesson},
        {"fling right", Planning, {600, y}, {100, 0}, 40ms, WorkOfTheDay},
        {"no flick in the middle", Planning, {600, y}, {25, 0}, 20ms, Planning},
        {"no list to scroll", NewLesson, {100, y}, {600, -700}, 8000ms, Planning},
        {"flick", NewLesson, {100, y}, {25, 0}, 20ms, Planning},
        {"no page on the right", NewLesson, {900, y}, {-800, 0}, 40ms, NewLesson},
    };
    for (const Case& swipe : cases) {
        SCOPED_TRACE(swipe.what);
        phone.showPage(swipe.from);
        phone.drag(swipe.start, swipe.start + swipe.travel, swipe.duration);
        expectShown(phone, swipe.to);
    }
}

TEST_P(Swipes, PagesFollowTheFingerAndAreHeldAtTheEnd) {
    const auto shift = [&] { return phone.find(landmarks[0]).centre().x - landmarkXs[0]; };
    phone.press(500, y);
    // A move of 29 pixels leaves the page still, and one of 31 shifts it by the full 31. Pulling
    // right holds it at 0. After that overshoot, x 250 is 250 pixels left of the press but shifts
    // the page by 50 only.
    for (const auto& [x, expected] :
         {std::pair{471, 0}, {469, -31}, {300, -200}, {700, 0}, {400, 0}, {250, -50}}) {
        phone.moveTo(x, y);
        EXPECT_NEAR(shift(), expected, 0.01) << "at " << x;
    }
}

TEST_P(Swipes, AnEdgeDragOpensTheMenuFromHalfWayOrOnAFling) {
    for (const HomePage page : {HomePage::WorkOfTheDay, HomePage::Planning, HomePage::NewLesson}) {
        phone.showPage(page);
        // These 370 pixels fall short of half way; the 380 below pass it.
        phone.drag({20, y}, {390, y});
        expectShown(phone, page);
        EXPECT_EQ(phone.findAll("Deploy.png").size(), 1U);

        phone.drag({20, y}, {400, y});
        EXPECT_EQ(phone.title(), "Menu");
        EXPECT_NEAR(phone.find("Language").box.left, 150, 0.01);
        phone.fling({600, y}, {570, y});
        expectShown(phone, page);

        phone.fling({20, y}, {80, y});
        EXPECT_EQ(phone.title(), "Menu");
        phone.tapBackArrow();
    }
}

TEST_P(Swipes, ADragOutlivesTheRebuildOfItsPage) {
    phone.press(900, y);
    phone.moveTo(700, y);
    // The finger is still down, and 500 of its 700 pixels come after the rebuild.
    phone.stage().runEvent([&] { phone.context().shell.refreshAfterChange(PageSet::AllThreePages); });
    phone.moveTo(200, y);
    phone.release();
    phone.settle();
    expectShown(phone, HomePage::Planning);
}

INSTANTIATE_TEST_SUITE_P(Displays, Swipes, testing::Values(plainDisplay, displayWithInsets));

TEST(Swipe, TodaysEditorIgnoresTouchesJustAfterASidewaysOne) {
    Phone phone;
    phone.showPage(HomePage::Planning);
    phone.tap("Add time");
    phone.press(500, y);
    phone.moveTo(520, y);
    phone.release();
    // The 20-pixel touch turns no page but starts a pause, and 199 ms is still inside it; the same
    // fling repeated afterwards works.
    phone.wait(199ms);
    phone.fling({500, y}, {700, y});
    EXPECT_EQ(phone.title(), "Planning");
    phone.fling({500, y}, {700, y});
    EXPECT_EQ(phone.title(), "Work of the day");
}

}  // namespace
}  // namespace varuno::test
