// The side menu while it is out: the panel that slides, the dimmer beside it, and the touches on both.
#pragma once

#include <functional>
#include <optional>

#include "platform/Tweens.h"
#include "shell/MenuPanel.h"

namespace varuno::shell {

class Drawer : public View {
public:
    struct Listeners {
        std::function<void(MenuRow)> onRow;
        // The panel was dragged or flung shut, and is to close in that time.
        std::function<void(Milliseconds)> onPushedShut;
    };

    // Hidden, and deaf until it slides open.
    Drawer(Group& parent, const Context& context, Listeners listeners);

    MenuPanel& panel() const { return panel_; }

    // Never beyond its open position.
    void pullBy(double distance);
    bool isHalfOut() const;

    void slideOpen(Milliseconds duration);
    void slideShut(Milliseconds duration);

private:
    struct Press {
        Milliseconds startTime;
        double previousX;
        bool moved = false;
        bool pulledShut = false;
    };

    void menuTouchListener(const Touch& touch);
    void follow(Press& press, const Touch& touch);
    void finish(const Press& press, const Touch& touch);

    Listeners listeners_;
    MenuPanel& panel_;
    Mover mover_;
    std::optional<Press> press_;
    // When it takes touches again; nothing while it is being pulled out or shut.
    std::optional<Milliseconds> listensFrom_;
};

}  // namespace varuno::shell
