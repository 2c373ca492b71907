// Decides which objects hear of each phase of a touch.
#pragma once

#include <optional>
#include <vector>

#include "platform/Group.h"
#include "platform/Touch.h"

namespace varuno {

// Unless an object holds the focus, each phase goes anew to the topmost listener under the finger, and on
// to the next one beneath for as long as listeners decline it.
class TouchRouter {
public:
    explicit TouchRouter(Group& root) : root_(root) {}

    void press(Point position);
    void move(Point position);
    void release(Point position);
    void cancel();

    // Scrolls the view that a finger at this point would scroll, if any.
    void turnWheel(Point position, Point distance);

    // Lasts to the end of the current touch.
    void setFocus(Object& object);

    bool isTopmostListenerAt(const Object& object, Point position) const;

private:
    std::vector<Handle<Object>> listenersAt(Point position) const;
    void advance(Phase phase, Point position);
    void offer(const Touch& touch, TouchListener Object::*kind) const;

    Group& root_;
    std::optional<Touch> current_;
    Handle<Object> focus_;
    bool strayed_ = false;
};

}  // namespace varuno
