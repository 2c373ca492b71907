/*
 * Drives scroll views by finger, wheel and code, and checks where they come to rest. The fixture's
 * view scrolls down only: its content is 5000 tall in a view of 1000, so the finger and the wheel
 * can reach 0 to 4000. Tests about sideways scrolling add their own views lower on the screen,
 * clear of the first. Animated moves need settle() or wait() before the position is read.
 */
#include "PlatformTest.h"
#include "platform/ScrollView.h"

namespace varuno::test {
namespace {

class Scrolling : public PlatformTest {
protected:
    // `view` is already built here, since member initialisers run before the constructor's body.
    // The content is also wider than the view, so a sideways slip would show.
    Scrolling() { addRectangle(view.content(), Box{0, 0, 3000, 5000}); }

    double scrolled() const { return view.scrollPosition().y; }

    ScrollView& view = addScrollView(root, {{0, 100, 1000, 1000}});
};

TEST_F(Scrolling, FollowsTheFingerAlongItsAxisAndStopsAtTheEnds) {
    // The finger moves 500 left and 300 up, and only the 300 counts.
    handset.drag({800, 900}, {300, 600});
    EXPECT_EQ(view.scrollPosition(), (Point{0, 300}));
    handset.drag({500, 200}, {500, 1000});
    EXPECT_EQ(scrolled(), 0);
    handset.turnWheel(500, 500, 100);
    EXPECT_EQ(scrolled(), 4000);
}

TEST_F(Scrolling, TheWheelGoesSidewaysWhereNothingLiesBelow) {
    ScrollView& table = addScrollView(root, {{0, 1200, 1000, 500}, Scrolls::BothWays});
    addRectangle(table.content(), Box{0, 0, 1500, 400});
    // Content 400 tall fits a view of 500, so the turn goes sideways and stops at 1500 - 1000 =
    // 500.
    handset.turnWheel(500, 1400, 100);
    EXPECT_EQ(table.scrollPosition(), (Point{500, 0}));
}

// So that a one-way wheel reaches every part of a table that is a little taller than its view; a page that
// is mostly tall, such as a week, stays where it is at its bottom.
TEST_F(Scrolling, TheWheelGoesSidewaysOnceNothingMoreLiesBelowOrAboveWhereTheViewAsksForIt) {
    ScrollView& page = addScrollView(root, {{0, 1750, 1000, 150}, Scrolls::BothWays});
    addRectangle(page.content(), Box{0, 0, 1500, 200});
    handset.turnWheel(500, 1800, 100);
    // The page is already at its bottom, 200 - 150 = 50, and has not asked for sideways turns, so
    // x stays 0.
    handset.turnWheel(500, 1800, 1);
    EXPECT_EQ(page.scrollPosition(), (Point{0, 50}));

    // The final `true` asks for the sideways turn.
    ScrollView& table = addScrollView(root, {{0, 1200, 1000, 500}, Scrolls::BothWays, transparent, {}, true});
    addRectangle(table.content(), Box{0, 0, 1500, 600});
    // Far more than the 100 units left below, yet the rest of this turn is not spent sideways;
    // only the next turn moves x, by 180 for one step.
    handset.turnWheel(500, 1400, 100);
    EXPECT_EQ(table.scrollPosition(), (Point{0, 100}));
    handset.turnWheel(500, 1400, 1);
    EXPECT_EQ(table.scrollPosition(), (Point{180, 100}));
    // Going back, height comes first again: y returns to 0 while x keeps its 180, and the turn
    // after that brings x back.
    handset.turnWheel(500, 1400, -100);
    EXPECT_EQ(table.scrollPosition(), (Point{180, 0}));
    handset.turnWheel(500, 1400, -100);
    EXPECT_EQ(table.scrollPosition(), (Point{0, 0}));
}

TEST_F(Scrolling, AViewRemovedAsItArrivesDoesNotReportIt) {
    // Removal and arrival both fall due at once, and the completion of a removed view must stay
    // silent.
    timers.after(0ms, root.lifetime(), [this] { view.remove(); });
    view.scrollTo({0, 500}, {.duration = 0ms, .onComplete = note("there")});
    handset.settle();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Scrolling, AFlingGlidesOnUntilAFingerStopsIt) {
    handset.fling({500, 900}, {500, 800});
    const double gliding = scrolled();
    // The finger itself covered only 100, so the rest is glide.
    EXPECT_GT(gliding, 500);
    handset.wait(50ms);
    EXPECT_GT(scrolled(), gliding);

    // The row accepts the press, so the glide must stop even when the content takes the touch.
    addListener(view.content(), {0, 0, 1000, 5000}, "row");
    handset.press(500, 500);
    const double stopped = scrolled();
    handset.settle();
    EXPECT_EQ(scrolled(), stopped);
}

TEST_F(Scrolling, ALockedOrCoveredViewIgnoresFingerAndWheel) {
    view.setLocked(true);
    handset.drag({500, 900}, {500, 600});
    handset.turnWheel(500, 500, 1);
    view.setLocked(false);
    // Covers the view down to y = 600: the wheel at 500 is swallowed, while at 700 it reaches the
    // view.
    addRectangle(root, Box{0, 0, 1000, 600}).swallowTouches();
    handset.turnWheel(500, 500, 1);
    EXPECT_EQ(scrolled(), 0);
    handset.turnWheel(500, 700, 1);
    EXPECT_GT(scrolled(), 0);
}

TEST_F(Scrolling, TakesOverATouchThatBeganOnItsContent) {
    addRectangle(view.content(), Box{0, 0, 1000, 1000}).onTouch([this](const Touch& touch) {
        note("row")();
        if (touch.phase == Phase::Moved) view.takeOver(touch);
        return true;
    });
    handset.drag({500, 900}, {500, 50});
    // The whole way from 900 to 50 counts, including the part before the takeover and the part
    // above the view's top at 100.
    EXPECT_EQ(scrolled(), 850);
    // The row hears the beginning and the first move, then nothing more.
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(Scrolling, CodeReachesBeyondTheEndAndTheFingerTakesItFromThere) {
    view.setLocked(true);
    // Neither the lock nor the end at 4000 holds back a scroll made by code.
    view.scrollTo({0, 4500}, {.duration = 400ms, .onComplete = note("there")});
    handset.wait(400ms);
    EXPECT_EQ(scrolled(), 4500);
    EXPECT_THAT(heard, ElementsAre("there"));
    view.setLocked(false);
    handset.drag({500, 500}, {500, 600});
    // The drag starts from 4500 without a jump back to 4000 first.
    EXPECT_EQ(scrolled(), 4400);
}

}  // namespace
}  // namespace varuno::test
