// Moves, fades and turns of a display object; each dies with its object.
#pragma once

#include "platform/Object.h"

namespace varuno {

void moveTo(Object& object, Point target, Tween tween = {});
void fadeTo(Object& object, double alpha, Tween tween = {});

// One full clockwise turn on the in-out cubic curve.
void spin(Object& object, Milliseconds duration);

// Moves one object; a move under way gives way to the next one, or to the finger.
class Mover {
public:
    explicit Mover(Object& object) : object_(object) {}

    void moveTo(Point target, Tween tween = {});
    void jumpTo(Point target);

private:
    Handle<Object> object_;
    Lifetime move_;
};

}  // namespace varuno
