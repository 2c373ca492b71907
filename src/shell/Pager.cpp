/*
 * Lays the page groups side by side, one screen width apart, and shifts the row so that the shown
 * page rests at x 0, with the title and the tab underline kept in step.
 */
#include "shell/Pager.h"

#include "shell/Texts.h"

namespace varuno::shell {
namespace {

// Looked up by `indexOf`, so the order here must be that of HomePage.
constexpr std::array<Phrase, numberOfHomePages> titles{texts::workOfTheDay, texts::planning,
                                                       texts::newLesson};

}  // namespace

Pager::Pager(const Context& context, const Layers& layers, HomePage start)
    : pageWidth_(context.grid.wholeScreen().width),
      groups_{&layers.pages.add(), &layers.pages.add(), &layers.pages.add()},
      titleBar_(layers.titleBar.add<TitleBar>(context)),
      tabBar_(layers.tabBar.add<TabBar>(context, [this](HomePage page) { showHomePage(page); })),
      shown_(start) {
    for (Group* group : groups_) group->clipTo(context.grid.wholeScreen());
    placePages();
    showPageTitle();
    tabBar_.putUnderlineAt(start);
}

void Pager::showHomePage(HomePage page) {
    shown_ = page;
    placePages();
    showPageTitle();
    tabBar_.slideUnderlineTo(page);
}

// With a width of 100, the middle page shown and an offset of -30, the groups go to -130, -30 and
// 70; `offset` then reads the -30 back.
void Pager::placePages(double offset) {
    for (int index = 0; index < numberOfHomePages; ++index) {
        groups_.at(index)->setX((index - indexOf(shown_)) * pageWidth_ + offset);
    }
}

void Pager::showMenuTitle() {
    titleBar_.setTitle(texts::menu);
}

void Pager::showPageTitle() {
    titleBar_.setTitle(titles.at(indexOf(shown_)));
}

}  // namespace varuno::shell
