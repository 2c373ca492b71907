/*
 * Joins the pager, the pages and the side menu, and sends each menu row to its screen or window. A
 * touch on a page becomes a Swipe in the covers layer when the menu is closed, that page is the
 * one shown and no pause is running. The menu's listeners take the new-lesson page's fields away
 * and bring them back, and a week view asked for on an outdated day waits for the rollover.
 */
#include "shell/Home.h"

#include "browser/Screens.h"
#include "common/Overlays.h"
#include "daily/WeekView.h"
#include "lists/Screens.h"
#include "shell/MenuWindows.h"
#include "shell/Swipe.h"
#include "shell/Tutorial.h"

namespace varuno::shell {

// The pages and the menu are built on pager_, so it has to stay declared before them.
Home::Home(const Context& context, const Layers& layers, DateGuard& dateGuard, Saver& saver, HomePage start)
    : context_(context),
      layers_(layers),
      dateGuard_(dateGuard),
      saver_(saver),
      pager_(context, layers, start),
      pages_(context, pager_),
      menu_(context, layers, pager_, menuListeners()) {}

void Home::listenForSwipes(Object& surface, HomeScreen screen, ScrollView* list) {
    // The pause is shared by all surfaces: one of 300 ms set at 2000 ignores a touch that begins
    // at 2299 and takes one at 2300.
    const auto pauseFor = [this](Milliseconds pause) {
        swipesResumeAt_ = layers_.all.timers().now() + pause;
    };
    const SwipeTargets targets{pager_, menu_, list ? Handle<ScrollView>(*list) : Handle<ScrollView>(),
                               pauseFor};
    surface.onTouch([this, rules = swipeRulesOf(screen), targets](const Touch& touch) {
        const bool isOpenToSwipes =
            menu_.isClosed() && pager_.shown() == rules.page && touch.time >= swipesResumeAt_;
        // Only the beginning of a touch creates a Swipe, which is given that touch; later phases
        // add no second one.
        if (touch.phase == Phase::Began && isOpenToSwipes)
            layers_.covers.add<Swipe>(context_, rules, targets, touch);
        return true;
    });
}

void Home::rebuildAfterRollover() {
    pages_.rebuildHomePages(PageSet::AllThreePages);
    if (weekViewToDraw_) daily::workOfTheWeek(context_);
}

SideMenu::Listeners Home::menuListeners() {
    const auto onAppearing = [this] {
        if (pager_.shown() == HomePage::NewLesson) pages_.coverNewLessonPage();
    };
    const auto onClosed = [this] {
        // Once the wrong-date alert has opened, closing the menu does not bring the fields back.
        if (!dateGuard_.windowForWrongDateOpened()) pages_.uncoverNewLessonPage();
    };
    return {onAppearing, [this] { pages_.freezeArrow(); }, [this](MenuRow row) { openRow(row); }, onClosed};
}

void Home::openRow(MenuRow row) {
    const auto backToMenu = [this] { menu_.clearHighlight(); };
    switch (row) {
        case MenuRow::Lessons: return browser::allTheLessons(context_);
        case MenuRow::NewList: return lists::newListOfJs(context_);
        case MenuRow::MyLists: return lists::settings2(context_);
        case MenuRow::AllDates: return browser::viewAllDates(context_);
        case MenuRow::Week: return openWeekView();
        case MenuRow::Language:
            return languageWindow(
                layers_.covers, context_, [this] { relabel(); }, backToMenu);
        case MenuRow::Homepage: return homeWindow(layers_.covers, context_, backToMenu);
        case MenuRow::Search:
            return searchWindow(
                layers_.covers, context_, [this] { browser::allTheLessons2(context_); }, backToMenu);
        // The export gets no closing callback, unlike the windows, so the highlight is cleared
        // before it starts.
        case MenuRow::Export: backToMenu(); return saver_.exportAllData();
        case MenuRow::Tutorial: return watchTutorial();
    }
}

void Home::openWeekView() {
    // Only an earlier stored day has to wait; today and a later day draw at once.
    if (dateGuard_.storedDay() != StoredDayIs::Earlier) return daily::workOfTheWeek(context_);
    // Set before the rollover is requested, so that rebuildAfterRollover finds the handle and
    // knows to draw the week.
    weekViewToDraw_ = menu_.openMenuScreen();
    dateGuard_.updateWFT();
}

void Home::watchTutorial() {
    Group& overlay = shortLoadingOverlay(layers_.overlays, context_);
    overlay.timers().after(loadingDelay, overlay.lifetime(), [this, &overlay] {
        // The tutorial is added before the overlay goes, so the home page does not show between
        // the two.
        layers_.covers.add<Tutorial>(context_, [this] { menu_.clearHighlight(); });
        overlay.remove();
    });
}

void Home::relabel() {
    menu_.relabel();
    pages_.relabel();
}

}  // namespace varuno::shell
