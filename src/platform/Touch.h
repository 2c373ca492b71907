// One event of a finger on the screen.
#pragma once

#include <functional>

#include "platform/Clock.h"
#include "platform/Geometry.h"

namespace varuno {

enum class Phase { Began, Moved, Ended, Cancelled };

// Positions are on the screen; Object::toLocal takes them into a group or a list.
struct Touch {
    Phase phase = Phase::Began;
    Point position;
    Point start;
    Milliseconds time{};

    Point travel() const { return position - start; }
    bool isOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// Answers true when it has handled the event; false passes it to the next listener beneath.
using TouchListener = std::function<bool(const Touch&)>;

}  // namespace varuno
