/*
 * Builds moves, fades and turns as step functions for the object's timers, each starting from the
 * values at the time of the call. Fades and turns live by the object's own lifetime, while a
 * Mover's moves live by one it can renew.
 */
#include "platform/Tweens.h"

#include <cmath>
#include <utility>

namespace varuno {
namespace {

void move(Object& object, Point target, Tween tween, const Lifetime& owner) {
    // The owner may last longer than the object, if only to the end of the event.
    const Handle<Object> moving = object;
    // This wrapper is never empty, so the timers always call it and the caller's own callback must
    // be tested here.
    tween.onComplete = [moving, onComplete = std::move(tween.onComplete)] {
        if (moving && onComplete) onComplete();
    };
    const auto step = [moving, from = object.position(), target](double progress) {
        if (!moving) return;
        moving->setPosition({std::lerp(from.x, target.x, progress), std::lerp(from.y, target.y, progress)});
    };
    object.timers().animate(std::move(tween), owner, step);
}

}  // namespace

void moveTo(Object& object, Point target, Tween tween) {
    move(object, target, std::move(tween), object.lifetime());
}

void fadeTo(Object& object, double alpha, Tween tween) {
    const auto step = [&object, from = object.alpha(), alpha](double progress) {
        object.setAlpha(std::lerp(from, alpha, progress));
    };
    object.timers().animate(std::move(tween), object.lifetime(), step);
}

void spin(Object& object, Milliseconds duration) {
    object.timers().animate({duration, Easing::InOutCubic}, object.lifetime(), [&object](double progress) {
        // The last step, at progress 1, gives 0 rather than 360.
        object.setRotation(std::fmod(360 * progress, 360));
    });
}

void Mover::moveTo(Point target, Tween tween) {
    // Ends the move under way, whose completion callback then never runs.
    move_.renew();
    if (object_) move(*object_, target, std::move(tween), move_);
}

void Mover::jumpTo(Point target) {
    move_.renew();
    if (object_) object_->setPosition(target);
}

}  // namespace varuno
