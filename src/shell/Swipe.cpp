/*
 * Follows one touch from its start to its end and decides what it moves. A touch that begins at
 * the left edge can pull out the side menu; another one goes to the list when it is not sideways,
 * or drags the pages once it is long enough. After that choice the touches go to the chosen
 * listener alone, and the view removes itself when the touch is over or the list takes it.
 */
#include "shell/Swipe.h"

#include <cmath>
#include <utility>

#include "common/Frames.h"
#include "shell/Gesture.h"
#include "shell/Pager.h"
#include "shell/SideMenu.h"

namespace varuno::shell {
namespace {

constexpr double edgeZone = 50;

bool isSideways(const Touch& touch) {
    return std::abs(touch.travel().y) < std::abs(touch.travel().x);
}

}  // namespace

SwipeRules swipeRulesOf(HomeScreen screen) {
    switch (screen) {
        case HomeScreen::WorkOfTheDay: return {.page = HomePage::WorkOfTheDay, .flickTurnsPage = true};
        // The one screen where a flick that began at the edge can also turn the page.
        case HomeScreen::NewLesson:
            return {.page = HomePage::NewLesson, .flickTurnsPage = true, .alsoFromTheEdge = true};
        case HomeScreen::TodayCreate: return {.page = HomePage::Planning, .pause = 200ms};
        default: return {.page = HomePage::Planning};
    }
}

Swipe::Swipe(Group& parent, const Context& context, const SwipeRules& rules, SwipeTargets targets,
             const Touch& began)
    : View(parent, context),
      rules_(rules),
      targets_(std::move(targets)),
      startTime_(began.time),
      startedAtTheEdge_(began.start.x - grid_.origin().x <= grid_.x(edgeZone)),
      previousX_(began.start.x) {
    Shape& swipeHandler = modalBlocker(*this, grid_);
    swipeHandler.takeFocus();
    swipeHandler.onTouch([this](const Touch& touch) {
        switch (state_) {
            case State::Watching: pageTouchListener(touch); break;
            case State::PageDrag: pageSwipeListener(touch); break;
            case State::MenuDrag: menuSwipeListener(touch); break;
        }
        if (touch.isOver()) remove();
        return true;
    });
}

void Swipe::pageTouchListener(const Touch& touch) {
    if (touch.isOver()) return endUndecided(touch);
    if (!startedAtTheEdge_) return decide(touch);
    // A touch at the edge that has not gone right yet stays undecided and may still pull the menu
    // later.
    if (touch.travel().x <= 0) return;
    // The menu must be in its pulled state first, as it ignores pulls otherwise.
    targets_.menu.deployFunctionSwipeEvent();
    handOver(State::MenuDrag, touch);
    // The same touch is passed on at once: `previousX_` is still the start, so a move from 10 to
    // 18 pulls the drawer by 8.
    menuSwipeListener(touch);
}

void Swipe::decide(const Touch& touch) {
    // Equal travel both ways is not sideways, so it goes to the list.
    if (targets_.list && !isSideways(touch)) {
        targets_.list->takeOver(touch);
        return remove();
    }
    // Moving left asks for the next page, moving right for the one before.
    if (length(touch) <= grid_.x(dragStart) || !hasNeighbour(touch.travel().x < 0 ? 1 : -1)) return;
    handOver(State::PageDrag, touch);
    pageSwipeListener(touch);
}

void Swipe::endUndecided(const Touch& touch) {
    if (rules_.flickTurnsPage && (rules_.alsoFromTheEdge || !startedAtTheEdge_)) turnPage(touch);
    if (isSideways(touch)) targets_.pauseFor(rules_.pause);
}

void Swipe::handOver(State state, const Touch& touch) {
    state_ = state;
    keptLength_ = touch.travel().x;
}

void Swipe::pageSwipeListener(const Touch& touch) {
    if (touch.isOver()) return turnPage(touch);
    // Adds the last move to where the pages are: at -30, a finger going from 100 to 90 puts them
    // at -40.
    const double offset = targets_.pager.offset() + touch.position.x - previousX_;
    // Held on the side without a neighbour, until the finger comes back to where the pages last followed it.
    if (offset != 0 && !hasNeighbour(offset < 0 ? 1 : -1)) return targets_.pager.placePages();
    targets_.pager.placePages(offset);
    previousX_ = touch.position.x;
}

void Swipe::menuSwipeListener(const Touch& touch) {
    // The release only decides between open and shut; it does not pull the drawer further.
    if (touch.isOver()) return targets_.menu.letGo(isFling(length(touch), touch.time - startTime_));
    targets_.menu.pullBy(touch.position.x - std::exchange(previousX_, touch.position.x));
}

void Swipe::turnPage(const Touch& release) {
    const int step =
        pageStep(grid_, length(release), keptLength_ + release.travel().x, release.time - startTime_);
    // Without a page to turn to, the pages go back to rest from wherever the drag left them.
    if (step == 0 || !hasNeighbour(step)) return targets_.pager.placePages();
    targets_.pager.showHomePage(static_cast<HomePage>(indexOf(rules_.page) + step));
}

// With three pages, index 2 and step 1 give 3, which is refused; this check keeps the cast in
// `turnPage` within HomePage.
bool Swipe::hasNeighbour(int step) const {
    const int neighbour = indexOf(rules_.page) + step;
    return neighbour >= 0 && neighbour < numberOfHomePages;
}

// Adds sizes, not directions: -12 kept and a travel of 40 make 52, while `turnPage` also passes on
// their signed sum, 28.
double Swipe::length(const Touch& touch) const {
    return std::abs(keptLength_) + std::abs(touch.travel().x);
}

}  // namespace varuno::shell
