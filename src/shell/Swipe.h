// One touch that began on a home page. It is watched until it shows what it is, then drags the pages, pulls
// out the side menu or is handed to the page's list.
#pragma once

#include <functional>

#include "common/View.h"
#include "platform/ScrollView.h"
#include "shell/HomePage.h"

namespace varuno::shell {

class Pager;
class SideMenu;

// How the six faces of the home pages differ.
struct SwipeRules {
    HomePage page;
    // A quick release turns the page even though the finger never went far enough to drag it.
    bool flickTurnsPage = false;
    bool alsoFromTheEdge = false;
    // No new touch is watched for this long after a sideways touch that dragged nothing.
    Milliseconds pause{};
};

SwipeRules swipeRulesOf(HomeScreen screen);

struct SwipeTargets {
    Pager& pager;
    SideMenu& menu;
    Handle<ScrollView> list;
    std::function<void(Milliseconds)> pauseFor;
};

// It covers the screen and holds the focus, so the touch ends here even if its page is rebuilt meanwhile.
class Swipe : public View {
public:
    Swipe(Group& parent, const Context& context, const SwipeRules& rules, SwipeTargets targets,
          const Touch& began);

private:
    enum class State { Watching, PageDrag, MenuDrag };

    void pageTouchListener(const Touch& touch);
    void pageSwipeListener(const Touch& touch);
    void menuSwipeListener(const Touch& touch);

    void decide(const Touch& touch);
    void endUndecided(const Touch& touch);
    void handOver(State state, const Touch& touch);
    void turnPage(const Touch& release);
    bool hasNeighbour(int step) const;
    double length(const Touch& touch) const;

    SwipeRules rules_;
    SwipeTargets targets_;
    Milliseconds startTime_;
    bool startedAtTheEdge_;
    State state_ = State::Watching;
    // The finger's x when the pages or the menu last followed it.
    double previousX_;
    // The signed travel at the hand-over, which counts on top of the whole travel.
    double keptLength_ = 0;
};

}  // namespace varuno::shell
