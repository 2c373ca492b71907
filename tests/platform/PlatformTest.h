// A blank handset to draw on, with a log of what the listeners heard.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "platform/Shape.h"
#include "support/Handset.h"

namespace varuno::test {

using testing::ElementsAre;
using testing::IsEmpty;

// GoogleTest builds a new fixture for each test, so neither shapes nor log entries carry over.
class PlatformTest : public testing::Test {
protected:
    Action note(std::string what) {
        // Nothing is logged until the returned action runs.
        return [this, what] { heard.push_back(what); };
    }

    // Logs "<name> <phase>".
    Shape& addListener(Group& parent, const Box& box, std::string name, bool handles = true) {
        // Indexed by the number of the touch's phase, so the order must match the Phase enum.
        static constexpr std::array phases{" began", " moved", " ended", " cancelled"};
        Shape& shape = addRectangle(parent, box);
        shape.onTouch([this, name, handles](const Touch& touch) {
            heard.push_back(name + phases.at(static_cast<std::size_t>(touch.phase)));
            last = touch;
            // False declines the touch, which then goes on to the listener beneath; it has been
            // logged by then.
            return handles;
        });
        return shape;
    }

    void endEvent() {
        handset.stage().runEvent([] {});
    }

    // Must stay above `root` and `timers`, which are initialised from it in order of declaration.
    Handset handset;
    Group& root = handset.stage().root();
    Timers& timers = handset.stage().timers();
    std::vector<std::string> heard;
    Touch last;
};

}  // namespace varuno::test
