/*
 * Draws a yellow band of three tabs and moves the underline that marks one of them. A press only
 * hands the tab's page to onTab; the underline stays put until a caller slides it to a page, sets
 * it there at once or gives it an x of its own.
 */
#include "shell/TabBar.h"

#include <array>

#include "common/Buttons.h"
#include "platform/Image.h"

namespace varuno::shell {
namespace {

struct Tab {
    HomePage page;
    double x;
    double width;
    std::string_view icon;
};

// xOf() finds a row by indexOf(page), so the rows must stand in that order. The x is a tab's
// centre: 540 with a width of 360 covers 360 to 720.
constexpr std::array<Tab, numberOfHomePages> tabs{{
    {HomePage::WorkOfTheDay, 180, 360, "WFT 2.png"},
    {HomePage::Planning, 540, 360, "Clock.png"},
    {HomePage::NewLesson, 900, 270, "Add main button.png"},
}};
constexpr double tabY = 220;
constexpr double tabHeight = 140;
constexpr double iconHeight = 100;
constexpr double underlineY = 287.5;
constexpr Size underlineSize{360, 5};
constexpr Milliseconds underlineSlide = 100ms;

double xOf(HomePage page) {
    return tabs.at(indexOf(page)).x;
}

}  // namespace

TabBar::TabBar(Group& parent, const Context& context, const std::function<void(HomePage)>& onTab)
    : View(parent, context), littleBar_(drawUnderline()) {
    Group& band = add();
    // The underline was drawn in the initialiser list, before the band, which would otherwise
    // cover it.
    band.toBack();
    addRectangle(band, grid_.band(tabY - tabHeight / 2, tabY + tabHeight / 2), palette::yellow);
    for (const Tab& tab : tabs) {
        const Point at = grid_.at(tab.x, tabY);
        addFlatButton(band, context, {.at = at, .size = grid_.size({tab.width, tabHeight}), .outline = 0},
                      [onTab, page = tab.page] { onTab(page); });
        addImage(band, {tab.icon, at, {0, grid_.y(iconHeight)}});
    }
}

void TabBar::slideUnderlineTo(HomePage page) {
    littleBar_.moveTo(grid_.at(xOf(page), underlineY), {underlineSlide});
}

void TabBar::putUnderlineAt(HomePage page) {
    putUnderlineAt(grid_.x(xOf(page)));
}

// Only y is converted here, since x comes in content units already; the overload above converts
// its x first.
void TabBar::putUnderlineAt(double x) {
    littleBar_.jumpTo({x, grid_.y(underlineY)});
}

Object& TabBar::drawUnderline() {
    return addRectangle(*this, {.size = grid_.size(underlineSize), .fill = palette::titleBlue});
}

}  // namespace varuno::shell
