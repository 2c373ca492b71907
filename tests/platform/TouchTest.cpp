/*
 * Checks which shape hears a touch, and when a touch counts as a tap or a button press. Without
 * focus, each phase looks afresh for the topmost listener under the finger, so one touch may begin
 * on one shape and end on another. The tests therefore move the finger or change the shapes
 * between press and release, then compare the log with the order expected.
 */
#include <QWidget>

#include "PlatformTest.h"
#include "platform/Button.h"

namespace varuno::test {
namespace {

using Touches = PlatformTest;

TEST_F(Touches, EachPhaseGoesToTheTopmostListenerAndOnWhileDeclined) {
    addListener(root, {0, 0, 1000, 1000}, "floor");
    addListener(root, {0, 0, 500, 500}, "back");
    addListener(root, {0, 0, 200, 200}, "shy", false);
    addListener(root, {0, 0, 200, 200}, "hidden").setVisible(false);
    handset.press(100, 100);
    handset.wait(30ms);
    // Outside every shape but the floor, which hears the move although "back" accepted the
    // beginning.
    handset.moveTo(700, 700);
    // A shape with alpha 0 is still hit, unlike one made invisible, and it may join while the
    // touch is under way.
    addListener(root, {0, 0, 1000, 1000}, "late").setAlpha(0);
    handset.release();
    EXPECT_THAT(heard, ElementsAre("shy began", "back began", "floor moved", "late ended"));
    EXPECT_EQ(last.start, (Point{100, 100}));
    EXPECT_EQ(last.time, timers.now());
}

TEST_F(Touches, OrderAndGroupsDecideWhatIsHit) {
    Group& group = root.add(Point{300, 0});
    // On the screen the group shows x from 300 to 400. A tap at 450 lies inside both shapes, which
    // reach to 800, but outside the clip, so it hits neither.
    group.clipTo({0, 0, 100, 100});
    Shape& first = addListener(group, {0, 0, 500, 500}, "first");
    addListener(group, {0, 0, 500, 500}, "second");
    first.toFront();
    handset.tap(50, 50);
    handset.tap(450, 50);
    EXPECT_THAT(heard, IsEmpty());
    handset.press(350, 50);
    // The order is read again at the release, so "second" hears the end of a touch that began on
    // "first".
    first.toBack();
    handset.release();
    EXPECT_THAT(heard, ElementsAre("first began", "second ended"));
}

TEST_F(Touches, NothingIsHitOutsideTheScreen) {
    addListener(root, {-500, 0, 1000, 500}, "half out");
    handset.press(100, 100);
    // Still inside the shape, which starts at -500, but off the screen: neither the move nor the
    // release is heard.
    handset.moveTo(-100, 100);
    handset.release();
    EXPECT_THAT(heard, ElementsAre("half out began"));
}

TEST_F(Touches, FocusHoldsForOneTouch) {
    addListener(root, {0, 0, 1000, 1000}, "floor");
    Shape& holder = addListener(root, {0, 0, 100, 100}, "holder");
    handset.press(50, 50);
    // From here the holder hears the touch even outside its 100 units; the next press is free to
    // go to the floor.
    holder.takeFocus();
    handset.moveTo(500, 500);
    handset.release();
    handset.press(500, 500);
    EXPECT_THAT(heard, ElementsAre("holder began", "holder moved", "holder ended", "floor began"));
}

TEST_F(Touches, OnlyATouchThatStaysInPlaceIsATap) {
    // The comma runs the note and then returns true, which accepts the tap.
    addRectangle(root, Box{0, 0, 500, 500}).onTap([this](const Touch&) { return note("tap")(), true; });
    handset.drag({100, 100}, {200, 100});
    handset.tap(100, 100);
    addRectangle(root, Box{0, 0, 500, 500}).swallowTouches();
    handset.tap(100, 100);
    EXPECT_THAT(heard, ElementsAre("tap"));
}

TEST_F(Touches, AnAlertCancelsTheTouchUnderWay) {
    addListener(root, {0, 0, 500, 500}, "pad");
    handset.press(100, 100);
    // The alert opens while the finger is still down, so the pad must hear a cancel without any
    // release.
    timers.after(10ms, root.lifetime(), [this] {
        handset.platform().alerts().show({"Title", "Text", {"OK"}});
    });
    handset.wait(10ms);
    EXPECT_THAT(heard, ElementsAre("pad began", "pad cancelled"));
}

TEST_F(Touches, AButtonActsOnlyWhenPressedAndReleasedOnItself) {
    Button& button = addShapeButton(root, {.shape = {{100, 100}, {100, 100}}}, note("release"));
    button.onPress(note("press"));
    // Sliding off gives a press alone, and sliding on from outside gives nothing. The tap gives
    // both, and in the last touch the cover put on top takes the release.
    handset.drag({100, 100}, {400, 400});
    handset.drag({400, 400}, {100, 100});
    handset.tap(100, 100);
    handset.press(100, 100);
    addRectangle(root, Box{0, 0, 500, 500}).swallowTouches();
    handset.release();
    EXPECT_THAT(heard, ElementsAre("press", "press", "release", "press"));
}

TEST_F(Touches, ALetterboxedWindowStillGivesContentUnits) {
    addListener(root, {0, 0, 1080, 1920}, "pad").setFill(rgb(255, 0, 0));
    // The scale is 480 / 1920 = 0.25, so the content is 270 pixels wide with a bar of 365 on each
    // side. It fills x from 365 to 635, which makes 360 and 640 black and 370 red.
    handset.window().resize(1000, 480);
    Handset::paint();
    handset.press(800, 1600);
    // The point goes through window pixels and back, so a small rounding error is allowed.
    EXPECT_NEAR(last.position.x, 800, 0.01);
    EXPECT_NEAR(last.position.y, 1600, 0.01);
    const QImage picture = handset.window().grab().toImage();
    EXPECT_EQ(picture.pixelColor(360, 240), Qt::black);
    EXPECT_EQ(picture.pixelColor(370, 240), Qt::red);
    EXPECT_EQ(picture.pixelColor(640, 240), Qt::black);
}

}  // namespace
}  // namespace varuno::test
