// The side menu's life: its button, opening by a press or a drag, handing over to a menu screen, the back
// arrow, and closing.
#pragma once

#include <functional>

#include "platform/Button.h"
#include "shell/Drawer.h"
#include "shell/Layers.h"
#include "shell/Pager.h"

namespace varuno::shell {

class SideMenu {
public:
    struct Listeners {
        // It starts to cover the pages; a drag may yet fall back.
        Action onAppearing;
        Action onOpened;
        std::function<void(MenuRow)> onRow;
        // The home pages are in view again.
        Action onClosed;
    };

    SideMenu(const Context& context, const Layers& layers, Pager& pager, Listeners listeners);

    // Neither the menu nor a screen opened from it is on show.
    bool isClosed() const { return state_ == State::Closed; }

    // A drag from the left edge: its start, its moves and its end.
    void deployFunctionSwipeEvent();
    void pullBy(double distance);
    void letGo(bool flung);

    // Takes the menu or the screen on show away, and gives the group of the next screen.
    Group& openMenuScreen();

    void clearHighlight();
    void relabel();

private:
    enum class State { Closed, Pulled, Open, Screen, Closing };

    struct OpeningTimes {
        Milliseconds slide;
        Milliseconds spin;
        Milliseconds arrow;
    };

    void createDeployButton();
    void deployFunction();
    void snapDrawerOpen(const OpeningTimes& times);
    void displayArraw();
    void backButtonFunction();
    void closeDrawer(Milliseconds duration);
    void finishClosing();

    const Context& context_;
    const Layers& layers_;
    Pager& pager_;
    Listeners listeners_;
    State state_ = State::Closed;
    Handle<Button> deploy_;
    Handle<Button> backButton_;
    Handle<Drawer> drawer_;
    Handle<Group> otherScenesMenuGroup_;
    // Of the one step that is still to come in an opening or a closing.
    Lifetime nextStep_;
};

}  // namespace varuno::shell
