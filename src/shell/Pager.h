// The three home pages side by side, with the title and the tabs that tell which one is shown.
#pragma once

#include <array>

#include "shell/Layers.h"
#include "shell/TabBar.h"
#include "shell/TitleBar.h"

namespace varuno::shell {

class Pager {
public:
    Pager(const Context& context, const Layers& layers, HomePage start);

    // It stays for the whole run; the page is drawn into it.
    Group& groupOf(HomePage page) const { return *groups_.at(indexOf(page)); }
    TabBar& tabBar() const { return tabBar_; }
    HomePage shown() const { return shown_; }

    void showHomePage(HomePage page);

    // Puts the pages this far to the right of their rest positions, in content units.
    void placePages(double offset = 0);
    double offset() const { return groupOf(shown_).position().x; }

    void showMenuTitle();
    void showPageTitle();

private:
    double pageWidth_;
    std::array<Group*, numberOfHomePages> groups_;
    TitleBar& titleBar_;
    TabBar& tabBar_;
    HomePage shown_;
};

}  // namespace varuno::shell
