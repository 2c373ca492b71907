// All that a screen may ask of the shell above it.
#pragma once

#include <functional>
#include <optional>

#include "platform/Colour.h"
#include "platform/Group.h"
#include "store/disk/Files.h"

namespace varuno {

class ScrollView;

// The home pages that a change makes stale.
enum class PageSet { AllThreePages, WorkAndPlanning, NewLessonOnly, PlanningAfterATick };

// The six faces of the home pages, which differ a little in how they swipe.
enum class HomeScreen { WorkOfTheDay, NewLesson, TodayView, TodayCreate, TomorrowView, TomorrowCreate };

enum class PickerButtons { Ok, OkAndCancel };
// Given no colour after Cancel.
using ColourListener = std::function<void(std::optional<Colour>)>;

class Shell {
public:
    virtual ~Shell() = default;

    // All the files of one change, together or not at all, once the frame that shows the change is painted.
    // The shell tells the user of a failure.
    virtual void save(Files files) = 0;
    virtual void saveNumberOfPixelsBottom(double numberOfPixelsBottom) = 0;

    // The date guard: true when the stored day is today. Otherwise it has opened the wrong-date alert or
    // started the rollover, which ends by rebuilding the three home pages.
    virtual bool checkStoredDate() = 0;
    // A home page built while the rollover is pending draws nothing.
    virtual bool isUpdating() const = 0;

    // The date guard, then the rebuild of those pages; the page in view stays in view.
    virtual void refreshAfterChange(PageSet pages) = 0;

    // Shows the busy overlay now, and does the work 150 ms later unless its owner has gone.
    virtual void behindBusyOverlay(const Lifetime& owner, Action work) = 0;

    // Removes the menu screen on show, if any, and gives the group of the next one: grey, swallowing
    // touches, beneath the title bar and its back arrow.
    virtual Group& openMenuScreen() = 0;

    // A new group at the safe area's origin, above the title bar, that is removed with its owner.
    virtual Group& aboveTitleBar(Object& owner) = 0;

    // A new group at the safe area's origin, above the home pages and fixed while they move, beneath the tab
    // bar, the side menu and its screens. It outlives the pages' rebuilds; its maker removes it.
    virtual Group& abovePages() = 0;

    // Opens the colour picker; the listener hears once, when it has closed, unless its owner has gone.
    virtual void pickColour(PickerButtons buttons, const Lifetime& owner, ColourListener listener) = 0;

    // Touches that begin on the surface, which lies behind the page's controls, drag the pages, pull out the
    // side menu or scroll the page's list. The new-lesson page has no list.
    virtual void listenForSwipes(Object& surface, HomeScreen screen, ScrollView* list) = 0;
};

}  // namespace varuno
