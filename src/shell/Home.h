// All that exists once the home page is built: the pager, its pages, and the side menu with what it leads to.
#pragma once

#include "shell/DateGuard.h"
#include "shell/HomePages.h"
#include "shell/Saver.h"
#include "shell/SideMenu.h"

namespace varuno::shell {

class Home {
public:
    // The pages are empty until they are first rebuilt.
    Home(const Context& context, const Layers& layers, DateGuard& dateGuard, Saver& saver, HomePage start);

    Pager& pager() { return pager_; }
    HomePages& pages() { return pages_; }
    SideMenu& menu() { return menu_; }

    void listenForSwipes(Object& surface, HomeScreen screen, ScrollView* list);
    void rebuildAfterRollover();

private:
    SideMenu::Listeners menuListeners();
    void openRow(MenuRow row);
    void openWeekView();
    void watchTutorial();
    void relabel();

    const Context& context_;
    const Layers& layers_;
    DateGuard& dateGuard_;
    Saver& saver_;
    Pager pager_;
    HomePages pages_;
    SideMenu menu_;
    // The blank menu screen that stands in for the week view until the rollover is done.
    Handle<Group> weekViewToDraw_;
    Milliseconds swipesResumeAt_{};
};

}  // namespace varuno::shell
