/*
 * Turns raw presses, moves and releases into phases of one current touch and offers each to the
 * listeners under the finger, front to back, until one accepts. An object that takes the focus
 * gets the later phases alone. A release that never strayed is offered a second time, to the tap
 * listeners. Outside a touch, moves, releases and cancels do nothing.
 */
#include "platform/TouchRouter.h"

#include <cmath>

#include "platform/ScrollView.h"
#include "platform/Stage.h"

namespace varuno {
namespace {

constexpr double tapSlop = 10;

// The scroll view that the topmost listener is, or lies in.
ScrollView* scrollViewOf(const std::vector<Handle<Object>>& listeners) {
    for (Object* object = listeners.empty() ? nullptr : listeners.front().get(); object;
         object = object->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(object)) return view;
    }
    return nullptr;
}

}  // namespace

void TouchRouter::press(Point position) {
    // The release of the touch before may never have come.
    cancel();
    // Comes before the listeners hear of the press, so a gliding view stops whether or not one of
    // them accepts it.
    if (ScrollView* view = scrollViewOf(listenersAt(position))) view->stopGliding();
    current_ = Touch{.position = position, .start = position};
    strayed_ = false;
    advance(Phase::Began, position);
}

void TouchRouter::move(Point position) {
    if (current_ && position != current_->position) advance(Phase::Moved, position);
}

void TouchRouter::release(Point position) {
    advance(Phase::Ended, position);
}

void TouchRouter::cancel() {
    if (current_) advance(Phase::Cancelled, current_->position);
}

void TouchRouter::turnWheel(Point position, Point distance) {
    if (current_) return;
    // Only the topmost listener counts: if it lies in no scroll view, a view beneath it does not
    // scroll.
    if (ScrollView* view = scrollViewOf(listenersAt(position))) view->turnWheel(distance);
}

void TouchRouter::setFocus(Object& object) {
    // Refused between touches, as only the end of a touch clears the focus.
    if (current_) focus_ = object;
}

bool TouchRouter::isTopmostListenerAt(const Object& object, Point position) const {
    const auto listeners = listenersAt(position);
    return !listeners.empty() && listeners.front().get() == &object;
}

std::vector<Handle<Object>> TouchRouter::listenersAt(Point position) const {
    std::vector<Handle<Object>> listeners;
    // A mouse can leave the window; what has slid out there is beyond every blocker, and must stay out of
    // reach.
    if (!root_.stage().display().contentBox().contains(position)) return listeners;
    static_cast<Object&>(root_).collectListenersAt(position, listeners);
    return listeners;
}

void TouchRouter::advance(Phase phase, Point position) {
    if (!current_) return;
    const Touch touch{phase, position, current_->start, root_.timers().now()};
    current_ = touch;
    // Once strayed, a touch stays so even if the finger returns. Travel of (6, 8) is exactly 10
    // and still a tap; (8, 8) is about 11.3 and is not.
    strayed_ = strayed_ || std::hypot(touch.travel().x, touch.travel().y) > tapSlop;

    if (!focus_) {
        offer(touch, &Object::touchListener_);
    } else if (const auto listener = focus_->touchListener_) {
        listener(touch);
    }

    if (!touch.isOver()) return;
    // The touch is over before the tap is offered, so a tap listener can no longer take the focus.
    current_.reset();
    focus_ = {};
    if (phase == Phase::Ended && !strayed_) offer(touch, &Object::tapListener_);
}

void TouchRouter::offer(const Touch& touch, TouchListener Object::*kind) const {
    // The list is gathered before any listener runs, so an object in it may be gone by its turn.
    for (const auto& object : listenersAt(touch.position)) {
        // A copy, as the listener may replace itself.
        const TouchListener listener = object ? (*object).*kind : nullptr;
        if (listener && listener(touch)) return;
    }
}

}  // namespace varuno
