/*
 * Draws the slashes and underlines once and keeps the native fields in a group of their own, so
 * that they can go without the rest. Opening fills that group with three fields, which write each
 * edit straight into the caller's buffers. The buffers must therefore outlive the open fields.
 */
#include "common/DateFields.h"

#include "common/Fitting.h"
#include "common/Frames.h"
#include "platform/Text.h"
#include "platform/TextField.h"

namespace varuno {
namespace {

constexpr double fieldHeight = 90;
constexpr double shortFieldWidth = 100;
constexpr double fieldStep = 150;
constexpr double slashOffset = 67;
constexpr double smallestSlashHeight = 29;
constexpr double underlineDrop = 60;

}  // namespace

// The parts build on each other, so the header must keep declaring day, month and year in this
// order. With the day at 158 the month is at 308, and a year 400 wide is centred at 308 + 150 +
// 150 = 608. Its left edge, 408, stays there for any width.
DateFields::DateFields(Group& parent, const Context& context, const DateFieldsLook& look)
    : View(parent, context),
      y_(look.y),
      day_{look.dayX, shortFieldWidth, 2, Align::Centre},
      month_{day_.x + fieldStep, shortFieldWidth, 2, Align::Centre},
      year_{month_.x + fieldStep + (look.yearWidth - shortFieldWidth) / 2, look.yearWidth, 4, Align::Left},
      fields_(add()) {
    const auto underline = [this](const Part& part, double shift) {
        addUnderline(*this, grid_, grid_.at(part.x + shift, y_ + underlineDrop), grid_.x(part.width));
    };
    underline(day_, look.underlineShift);
    underline(month_, 0);
    underline(year_, look.underlineShift);
    for (const Part& before : {day_, month_}) {
        const Point at = grid_.at(before.x + slashOffset, y_);
        enlargeToHeight(addText(*this, {"/", at, font(FontSize::size110), palette::blue}),
                        grid_.y(smallestSlashHeight));
    }
}

void DateFields::open(NumberOrText& day, NumberOrText& month, NumberOrText& year,
                      std::optional<DateParts> placeholder) {
    // Opening twice would otherwise lay new fields over the old ones.
    close();
    // Picks one part of the placeholder date, or nothing when there is none.
    const auto hint = [&](int DateParts::*part) {
        return placeholder ? std::optional{(*placeholder).*part} : std::nullopt;
    };
    openPart(day_, day, hint(&DateParts::day));
    openPart(month_, month, hint(&DateParts::month));
    openPart(year_, year, hint(&DateParts::year));
}

void DateFields::openPart(const Part& part, NumberOrText& buffer, std::optional<int> placeholder) {
    addTextField(fields_,
                 {.at = grid_.at(part.x, y_),
                  .size = grid_.size({part.width, fieldHeight}),
                  .text = buffer.text(),
                  .placeholder = placeholder ? std::to_string(*placeholder) : "",
                  .keyboard = Keyboard::Number,
                  .align = part.align,
                  .longest = part.digits},
                 [&buffer](const std::string& typed) { buffer = typed; });
}

}  // namespace varuno
