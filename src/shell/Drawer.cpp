/*
 * Slides the menu panel in and out and turns touches on the screen into a row choice, a push shut
 * or a snap back. A blocker receives the touches and hands them on only from the time in
 * listensFrom_, which slideOpen sets and slideShut clears. A press then runs through
 * menuTouchListener, follow and finish, and the listeners decide what a row or a push shut leads
 * to.
 */
#include "shell/Drawer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Frames.h"
#include "shell/Gesture.h"
#include "shell/TitleBar.h"

namespace varuno::shell {
namespace {

constexpr Milliseconds slideAfterATouch = 125ms;
constexpr Milliseconds deafAfterASnapBack = 150ms;

}  // namespace

Drawer::Drawer(Group& parent, const Context& context, Listeners listeners)
    : View(parent, context),
      listeners_(std::move(listeners)),
      panel_(add<MenuPanel>(context)),
      mover_(panel_) {
    const Box screen = grid_.wholeScreen();
    const double top = grid_.y(TitleBar::height);
    addRectangle(*this, {screen.left, top, screen.width, screen.bottom() - top}, palette::windowBackdrop)
        .toBack();
    Shape& cooridnateEverything = modalBlocker(*this, grid_);
    cooridnateEverything.onTouch([this, &cooridnateEverything](const Touch& touch) {
        if (touch.phase == Phase::Began) cooridnateEverything.takeFocus();
        if (listensFrom_ && touch.time >= *listensFrom_) menuTouchListener(touch);
        return true;
    });
    mover_.jumpTo({-grid_.x(MenuPanel::width), 0});
}

void Drawer::pullBy(double distance) {
    // The panel's x is 0 when open and negative when partly shut: at -20, a pull of 50 stops at 0
    // instead of reaching 30.
    mover_.jumpTo({std::min(0.0, panel_.position().x + distance), 0});
}

bool Drawer::isHalfOut() const {
    return panel_.position().x >= -grid_.x(MenuPanel::width / 2);
}

void Drawer::slideOpen(Milliseconds duration) {
    listensFrom_ = timers().now();
    mover_.moveTo({}, {duration});
}

void Drawer::slideShut(Milliseconds duration) {
    listensFrom_.reset();
    mover_.moveTo({-grid_.x(MenuPanel::width), 0}, {duration});
}

void Drawer::menuTouchListener(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        press_ = Press{touch.time, touch.position.x};
        panel_.highlight(panel_.rowAt(touch.position));
    }
    // A touch that began while the drawer was deaf left no press_, so its later phases do nothing
    // here.
    if (press_ && touch.phase == Phase::Moved) follow(*press_, touch);
    if (press_ && touch.isOver()) finish(*std::exchange(press_, std::nullopt), touch);
}

void Drawer::follow(Press& press, const Touch& touch) {
    if (std::abs(touch.travel().x) > grid_.x(dragStart)) {
        press.moved = true;
        // previousX stays at the starting point until the drag passes dragStart, so the first pull
        // makes up the whole distance. With one pixel to a unit, a press at 400 that moves to 390
        // and then 360 pulls by -40 at once; later pulls cover only the step since the last one.
        pullBy(touch.position.x - std::exchange(press.previousX, touch.position.x));
        press.pulledShut = !isHalfOut();
    }
    if (std::abs(touch.travel().y) > grid_.y(dragStart)) press.moved = true;
    if (press.moved) panel_.highlight(std::nullopt);
}

void Drawer::finish(const Press& press, const Touch& touch) {
    // The sign is turned so that only a leftward fling counts: 100 to the left in 150 ms beats the
    // 75 that isFling asks for.
    if (press.pulledShut || isFling(-touch.travel().x, touch.time - press.startTime)) {
        return listeners_.onPushedShut(slideAfterATouch);
    }
    if (press.moved) {
        slideOpen(slideAfterATouch);
        // Must come after slideOpen, which sets listensFrom_ to now. The 150 ms outlast the 125 ms
        // slide.
        listensFrom_ = touch.time + deafAfterASnapBack;
        return;
    }
    // A touch that is over without having ended normally chooses no row and only loses its
    // highlight.
    const auto row = touch.phase == Phase::Ended ? panel_.rowAt(touch.position) : std::nullopt;
    if (row) return listeners_.onRow(*row);
    panel_.highlight(std::nullopt);
}

}  // namespace varuno::shell
