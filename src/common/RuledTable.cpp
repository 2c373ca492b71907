/*
 * Rules a grid of equal cells and writes texts into them. The rules, the texts and the header's
 * diagonal take their places from boxOf(), in content units, so they stay aligned with one
 * another. Texts are added at full size first and then shrunk to their room.
 */
#include "common/RuledTable.h"

#include <string>

#include "common/Fitting.h"
#include "common/Palette.h"
#include "common/Texts.h"
#include "platform/Shape.h"

namespace varuno {
namespace {

constexpr double ruleThickness = 10;
// Where the two texts of a cut cell stand, and how wide the caption may be, in fractions of the cell.
constexpr Point aboveTheDiagonal{0.72, 0.27};
// The caption starts at 0.08 and is at most 0.55 wide, so it ends by 0.63, left of the diagonal,
// which is at 0.78 at this height.
constexpr Point belowTheDiagonal{0.08, 0.78};
constexpr double captionWidth = 0.55;

Point within(const Box& box, Point fractions) {
    return {box.left + box.width * fractions.x, box.top + box.height * fractions.y};
}

}  // namespace

RuledTable::RuledTable(Group& parent, const Context& context, const RuledTableLook& look)
    : View(parent, context), look_(look) {
    const double thickness = grid_.y(ruleThickness);
    // The cell one past the last in both directions: boxOf() checks no bounds, and the last rules
    // cross at this cell's top left.
    const Point end = boxOf({look.columns, look.rows}).topLeft();
    const auto rule = [&](Point from, Point to) {
        // The box between the two points has no thickness; growing it by half a rule gives the
        // full 10 units and fills the corners where rules meet.
        addRectangle(*this, Box{from.x, from.y, to.x - from.x, to.y - from.y}.grownBy(thickness / 2),
                     palette::blue);
    };
    for (std::size_t column = 0; column <= look.columns; ++column) {
        const Point top = boxOf({column, 0}).topLeft();
        rule(top, {top.x, end.y});
    }
    for (std::size_t row = 0; row <= look.rows; ++row) {
        const Point left = boxOf({0, row}).topLeft();
        rule(left, {end.x, left.y});
    }
}

Box RuledTable::boxOf(Cell cell) const {
    return {look_.topLeft.x + look_.cell.width * static_cast<double>(cell.column),
            look_.topLeft.y + look_.cell.height * static_cast<double>(cell.row), look_.cell.width,
            look_.cell.height};
}

Text& RuledTable::write(Cell cell, std::string_view text, Colour colour) {
    // Half a rule covers the cell on each side, so a whole one is taken off: 150 - 10 = 140 units
    // for ListTable's cells.
    return shrinkToWidth(addText(*this, {text, boxOf(cell).centre(), font(FontSize::size50), colour}),
                         look_.cell.width - grid_.y(ruleThickness));
}

Text& RuledTable::writeWrapped(Cell cell, std::string_view text, Colour colour, double width, FontSize size) {
    Text& wrapped = addText(
        *this, {text, boxOf(cell).centre(), font(size), colour, anchor::centre, width, Align::Centre});
    return keepWordsWhole(fitWrappedText(wrapped, look_.cell.height), font(size) / 2);
}

Text& RuledTable::writeHeader(std::size_t column, const Phrase& caption, Colour captionColour) {
    // For column 1 of a table of 5, columns 2, 3 and 4 are headed 0, 1 and 2.
    for (std::size_t next = column + 1; next < look_.columns; ++next) {
        write({next, 0}, std::to_string(next - column - 1), palette::red);
    }
    const Box box = boxOf({column, 0});
    addLine(*this, box.topLeft(), {box.right(), box.bottom()}, {palette::blue, grid_.y(ruleThickness)});
    addText(*this, {say(texts::number), within(box, aboveTheDiagonal), font(FontSize::size50), palette::red});
    return writeCaption(column, caption, captionColour);
}

// Apart from writeHeader(), so that a caption can be written anew without a second diagonal and
// second numbers. Removing the old text is up to the caller.
Text& RuledTable::writeCaption(std::size_t column, const Phrase& caption, Colour colour) {
    const Box box = boxOf({column, 0});
    return shrinkToWidth(addText(*this, {say(caption), within(box, belowTheDiagonal), font(FontSize::size50),
                                         colour, anchor::left}),
                         box.width * captionWidth);
}

}  // namespace varuno
