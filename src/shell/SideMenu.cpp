/*
 * Runs the side menu as a small state machine. A press or a drag makes the drawer, the release of
 * a drag opens it or lets it fall back, a menu screen may take its place, and closing ends with
 * the menu button made anew. That button and the back arrow take turns at one position. The
 * arrow's arrival and the end of a closing are timed steps tied to `nextStep_`.
 */
#include "shell/SideMenu.h"

#include <utility>

#include "common/Frames.h"

namespace varuno::shell {
namespace {

// The height is 7280 / 136.0, about 53.5.
constexpr Size menuButtonSize{80, 80 * 91 / 136.0};
constexpr double backArrowSide = 90;
constexpr Milliseconds fallBack = 175ms;
constexpr Milliseconds backArrowSlide = 300ms;

}  // namespace

SideMenu::SideMenu(const Context& context, const Layers& layers, Pager& pager, Listeners listeners)
    : context_(context), layers_(layers), pager_(pager), listeners_(std::move(listeners)) {
    createDeployButton();
}

// While the menu is open or closing this leaves the state alone, so the pulls and the release of
// that drag are ignored too.
void SideMenu::deployFunctionSwipeEvent() {
    if (!isClosed()) return;
    state_ = State::Pulled;
    drawer_ = layers_.sideMenu.add<Drawer>(
        context_,
        Drawer::Listeners{listeners_.onRow, [this](Milliseconds duration) { closeDrawer(duration); }});
    listeners_.onAppearing();
}

void SideMenu::pullBy(double distance) {
    if (state_ == State::Pulled) drawer_->pullBy(distance);
}

void SideMenu::letGo(bool flung) {
    if (state_ != State::Pulled) return;
    // A fling opens the drawer however little of it is out.
    if (flung || drawer_->isHalfOut()) return snapDrawerOpen({.slide = 175ms, .spin = 425ms, .arrow = 405ms});
    closeDrawer(fallBack);
}

Group& SideMenu::openMenuScreen() {
    if (state_ == State::Open) {
        state_ = State::Screen;
        // The arrow's timer was set on the drawer, so the arrow is brought on before the drawer
        // goes.
        displayArraw();
        drawer_.remove();
        pager_.tabBar().setVisible(false);
    }
    // Going from one screen to the next ends the group handed out before.
    otherScenesMenuGroup_.remove();
    otherScenesMenuGroup_ = layers_.menuScreen.add();
    modalBlocker(*otherScenesMenuGroup_, context_.grid, palette::background);
    return *otherScenesMenuGroup_;
}

void SideMenu::clearHighlight() {
    if (drawer_) drawer_->panel().highlight(std::nullopt);
}

void SideMenu::relabel() {
    if (drawer_) drawer_->panel().relabel();
}

void SideMenu::createDeployButton() {
    const Grid& grid = context_.grid;
    deploy_ = addImageButton(
        layers_.titleBar,
        {"Deploy.png", "Deploy pressed.png", grid.at(TitleBar::buttonAt), grid.size(menuButtonSize)},
        [this] { deployFunction(); });
}

void SideMenu::deployFunction() {
    if (!isClosed()) return;
    deployFunctionSwipeEvent();
    // Needs the drawer that the call above has just made.
    snapDrawerOpen({.slide = 300ms, .spin = 300ms, .arrow = 280ms});
}

void SideMenu::snapDrawerOpen(const OpeningTimes& times) {
    state_ = State::Open;
    drawer_->slideOpen(times.slide);
    spin(*deploy_, times.spin);
    // Both openings bring the arrow 20 ms before the button's spin ends: at 280 of 300, or at 405
    // of 425.
    drawer_->timers().after(times.arrow, nextStep_, [this] { displayArraw(); });
    pager_.showMenuTitle();
    listeners_.onOpened();
}

// Whatever needs the arrow before its time brings it on early.
void SideMenu::displayArraw() {
    nextStep_.renew();
    deploy_.remove();
    if (backButton_) return;
    const Grid& grid = context_.grid;
    backButton_ = addImageButton(
        layers_.backArrow,
        {.image = "Arrow.png", .at = grid.at(TitleBar::buttonAt), .size = grid.square(backArrowSide)},
        [this] { backButtonFunction(); });
}

void SideMenu::backButtonFunction() {
    if (state_ == State::Screen) {
        pager_.tabBar().setVisible(true);
        moveTo(*otherScenesMenuGroup_, {-context_.grid.generalWidth(), 0}, {backArrowSlide});
    }
    closeDrawer(backArrowSlide);
}

void SideMenu::closeDrawer(Milliseconds duration) {
    // Enters Closing and tests for it in one step, so a second press of the arrow during the slide
    // starts nothing.
    if (std::exchange(state_, State::Closing) == State::Closing) return;
    // Makes sure that `backButton_` exists for the spin and the timer below, also when a drag
    // falls back before the arrow was due.
    displayArraw();
    spin(*backButton_, duration);
    // There is no drawer when a menu screen has replaced it.
    if (drawer_) drawer_->slideShut(duration);
    modalBlocker(context_.shell.aboveTitleBar(*backButton_), context_.grid);
    backButton_->timers().after(duration, nextStep_, [this] { finishClosing(); });
}

void SideMenu::finishClosing() {
    // Set before the listener runs, which then finds the menu closed.
    state_ = State::Closed;
    drawer_.remove();
    otherScenesMenuGroup_.remove();
    backButton_.remove();
    createDeployButton();
    pager_.showPageTitle();
    listeners_.onClosed();
}

}  // namespace varuno::shell
