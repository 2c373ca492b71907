/*
 * Draws the side menu's panel from one table of rows and tells which row a point hits. The order
 * of the table is the link to MenuRow: rowAt casts an index to it, highlight casts it back, and
 * labels_ holds the texts in the same order for relabel. A row that is moved or added has to
 * change in both places. Positions in the table are design units, which the grid converts.
 */
#include "shell/MenuPanel.h"

#include <array>

#include "common/Fitting.h"
#include "common/Palette.h"
#include "platform/Image.h"
#include "platform/Shape.h"
#include "shell/Texts.h"
#include "shell/TitleBar.h"

namespace varuno::shell {
namespace {

struct Row {
    Phrase label;
    std::string_view icon;
    double y;
    // The row takes touches strictly between this and 70 units below its middle.
    double zoneTop;
    // Whether drawRows shrinks the label to widestLabel. The phrase used after a change of
    // language is the label itself unless the row names another, as the one for all dates does.
    bool shrinks = false;
    Phrase relabelled = label;
};

// In the order of MenuRow.
constexpr std::array<Row, 10> rows{{
    {texts::modifyLessons, "Pen writing.png", 240, 170, true},
    {texts::newList, "Add main button.png", 430, 360},
    {texts::myLists, "All lessons.png", 570, 501},
    {texts::allDates, "All dates.png", 760, 690, true, texts::allDatesRelabelled},
    {texts::workOfTheWeek, "Lessons for week.png", 900, 831, true},
    {texts::language, "Select language.png", 1090, 1020},
    {texts::homepage, "Home button.png", 1230, 1161},
    {texts::searchLessons, "Search day.png", 1420, 1350, true},
    {texts::exportAllData, "Export image.png", 1610, 1540},
    {texts::watchTutorial, "Help button 2.png", 1800, 1730},
}};
constexpr double zoneBelow = 70;
// Each rule lies midway between two rows, as 335 does between 240 and 430. Rows only 140 units
// apart have no rule between them.
constexpr std::array ruleYs{335, 665, 995, 1325, 1515, 1705};
constexpr double ruleThickness = 5;
constexpr double iconX = 78;
constexpr double iconSide = 90;
constexpr double labelX = 150;
// Starting at 150, the widest label ends at 740, just inside the panel's width of 750.
constexpr double widestLabel = 590;
constexpr double highlightHeight = 150;

}  // namespace

MenuPanel::MenuPanel(Group& parent, const Context& context) : View(parent, context), buttonPressed_(add()) {
    const double top = grid_.y(TitleBar::height);
    // The highlight's group was added before this, so the ground has to be sent behind it. The
    // rules and rows come later and so lie above any highlight.
    addRectangle(*this, across(top, grid_.wholeScreen().bottom() - top), palette::menuBlue).toBack();
    drawRules();
    drawRows();
}

std::optional<MenuRow> MenuPanel::rowAt(Point onScreen) const {
    const Point point = grid_.unitsOf(onScreen);
    if (point.x <= 0 || point.x >= width) return std::nullopt;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Both limits are exclusive, and neighbouring zones do not overlap: the second row takes
        // 360 to 500 and the third 501 to 640, so a touch at 500.5 hits neither.
        if (point.y > rows[index].zoneTop && point.y < rows[index].y + zoneBelow)
            return static_cast<MenuRow>(index);
    }
    return std::nullopt;
}

void MenuPanel::highlight(std::optional<MenuRow> row) {
    buttonPressed_.clear();
    if (!row) return;
    // Centred on the row: for a middle of 240 the band runs from 165 to 315, slightly beyond the
    // touch zone of 170 to 310.
    const double top = rows.at(static_cast<std::size_t>(*row)).y - highlightHeight / 2;
    addRectangle(buttonPressed_, across(grid_.y(top), grid_.y(highlightHeight)),
                 palette::pressed(palette::menuBlue));
}

void MenuPanel::relabel() {
    for (std::size_t index = 0; index < rows.size(); ++index)
        labels_[index]->setText(say(rows[index].relabelled));
}

// From the very edge of the screen, whatever its left inset.
Box MenuPanel::across(double top, double height) const {
    const double left = grid_.wholeScreen().left;
    // Taking the left edge off the width keeps the right edge in place: with a left of -40 and a
    // panel 750 wide, the box is 790 wide and still ends at 750.
    return {left, top, grid_.x(width) - left, height};
}

void MenuPanel::drawRules() {
    const double thickness = grid_.y(ruleThickness);
    for (const double y : ruleYs)
        addRectangle(*this, across(grid_.y(y) - thickness / 2, thickness), palette::yellow);
    const double top = grid_.y(TitleBar::height);
    addRectangle(*this, {grid_.x(width) - thickness, top, thickness, grid_.wholeScreen().bottom() - top},
                 palette::yellow);
}

void MenuPanel::drawRows() {
    for (const Row& row : rows) {
        addImage(*this, {row.icon, grid_.at(iconX, row.y), grid_.square(iconSide)});
        Text& label = addText(*this, {say(row.label), grid_.at(labelX, row.y), font(FontSize::size50),
                                      palette::white, anchor::left});
        if (row.shrinks) shrinkToWidth(label, grid_.x(widestLabel));
        labels_.push_back(&label);
    }
}

}  // namespace varuno::shell
