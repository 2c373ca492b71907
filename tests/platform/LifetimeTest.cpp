/*
 * Checks when things end: objects and what hangs on their lifetimes, then timers, tweens and
 * painting. Callbacks write a word into a shared list, heard, so a test can tell from its contents
 * which of them ran and in what order. Time passes only where a test waits or settles, which lets
 * it look just before and just after a deadline.
 */
#include <QEvent>
#include <QWidget>

#include "PlatformTest.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "platform/Tweens.h"

namespace varuno::test {
namespace {

using Lifetimes = PlatformTest;
using Time = PlatformTest;

TEST_F(Lifetimes, AHandlerMayRemoveItsOwnScreenTwiceAndGoOn) {
    Group& screen = root.add();
    const Handle<Text> label = addText(screen, {"label", {500, 500}, 40});
    // The captured string is too long to be stored inside the string object, so reading it after
    // the removal shows that the handler's captures outlive its button while it runs.
    addShapeButton(screen, {.shape = {{100, 100}, {100, 100}}}, [&, words = std::string(100, 'x')] {
        screen.remove();
        screen.remove();
        EXPECT_FALSE(label);
        // Adding to a screen already removed is allowed, but the new text does not live on: its
        // handle is empty.
        EXPECT_FALSE(Handle<Text>(addText(screen, {"too late", {500, 500}, 40})));
        heard.push_back(words);
    });
    handset.tap(100, 100);
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_EQ(handset.objectCount(), 1U);
}

TEST_F(Lifetimes, TimersTweensAlertListenersAndDependantsDieWithTheirOwner) {
    Group& screen = root.add();
    Shape& shape = addRectangle(screen, Box{0, 0, 10, 10});
    const Handle<Group> dependant = root.add();
    // A child of root, not of the screen, so it goes only because it is tied to the shape, which
    // goes with the screen.
    dependant->removeWith(shape);
    timers.after(100ms, shape.lifetime(), note("timer"));
    timers.every(100ms, screen.lifetime(), note("repeat"));
    moveTo(shape, {100, 100}, {.onComplete = note("tween")});
    handset.platform().alerts().show({"Title", "Text", {"OK"}}, shape.lifetime(),
                                     [&](std::size_t) { note("alert")(); });
    handset.wait(50ms);
    handset.stage().runEvent([&] { screen.remove(); });
    EXPECT_TRUE(handset.isAtRest());
    // The alert itself outlasts its listener and can still be answered; nobody hears it.
    handset.answer("OK");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(dependant);
}

TEST_F(Lifetimes, AFieldMayBeRemovedWhileItIsTypedIn) {
    Group& screen = root.add();
    addTextField(screen, {.at = {200, 200}, .size = {300, 90}, .text = "a"},
                 [&](const std::string&) { screen.remove(); });
    endEvent();
    // The field starts with "a", so typing nothing is a change and calls the handler, which
    // removes the field in the midst of it.
    handset.type(200, 200, "");
    EXPECT_THAT(handset.fields(), IsEmpty());
}

TEST_F(Time, TimersFireByTimeThenInOrder) {
    Lifetime repeating;
    timers.after(20ms, root.lifetime(), note("later"));
    timers.after(0ms, root.lifetime(), [&] { timers.after(0ms, root.lifetime(), note("nested")); });
    timers.after(0ms, root.lifetime(), note("second"));
    timers.every(15ms, repeating, note("again"));
    EXPECT_THAT(heard, IsEmpty());
    handset.wait(44ms);
    repeating.renew();
    handset.wait(100ms);
    // At 0 ms, "nested" is added while "second" already waits, so it comes after it. Then 15, 20
    // and 30 ms follow. The repeat due at 45 is lost, because its lifetime is renewed at 44.
    EXPECT_THAT(heard, ElementsAre("second", "nested", "again", "later", "again"));
}

TEST_F(Time, ATweenEndsExactlyOnTimeAndOnTarget) {
    Shape& shape = addRectangle(root, RectangleLook{.size = {10, 10}});
    moveTo(shape, {300, 0.1}, {.duration = 300ms, .onComplete = note("done")});
    fadeTo(shape, 0, {300ms});
    handset.wait(150ms);
    // The shape covers 300 units in 300 ms, so 16 units allow for 16 ms of lag.
    EXPECT_NEAR(shape.position().x, 150, 16);
    handset.wait(149ms);
    EXPECT_THAT(heard, IsEmpty());
    handset.wait(1ms);
    EXPECT_THAT(heard, ElementsAre("done"));
    // Exact equality, even for 0.1: the end takes the target itself, not a sum of steps.
    EXPECT_EQ(shape.position(), (Point{300, 0.1}));
    EXPECT_EQ(shape.alpha(), 0);
}

TEST_F(Time, AScreenAtRestIsNeitherPaintedNorWoken) {
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int paints = 0;
    } counter;
    for (QWidget* widget : handset.window().findChildren<QWidget*>()) widget->installEventFilter(&counter);
    Text& text = addText(root, {"before", {500, 500}, 40});
    spin(text, 100ms);
    handset.settle();
    Handset::paint();
    // Counting starts after the spin has ended and its last frame is painted, so whatever is
    // counted from here on comes from the tap.
    counter.paints = 0;

    handset.tap(500, 500);
    Handset::paint();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(handset.isAtRest());

    text.setText("after");
    Handset::paint();
    // Proves that the counter does see paints, without which the zero above would mean nothing.
    EXPECT_GT(counter.paints, 0);
}

}  // namespace
}  // namespace varuno::test
