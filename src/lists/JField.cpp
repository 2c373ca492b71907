#include "lists/JField.h"

#include <utility>

namespace varuno::lists {
namespace {

// All in units of the height, like the cells. The patch hides all that lies within the cell's rules.
constexpr double patchSide = 140;
constexpr double fieldWidth = 130;
constexpr double fieldHeight = 110;
// Five digits fit the field.
constexpr double fontHeight = 42;
constexpr double fieldRise = 10;
constexpr double underlineDrop = 60;

}  // namespace

JField::JField(Group& parent, const Context& context, const JFieldLook& look, Action onOk)
    : InlineEditor(parent, context,
                   {Box::around(look.cellCentre, context.grid.square(patchSide)), look.cellColour, look.okAt,
                    look.okColour},
                   std::move(onOk)) {
    openField({.at = look.cellCentre - grid_.at(0, fieldRise),
               .size = {grid_.y(fieldWidth), grid_.y(fieldHeight)},
               .text = look.text,
               .placeholder = look.placeholder,
               .keyboard = Keyboard::Number,
               .align = Align::Centre,
               .fontSize = static_cast<int>(grid_.y(fontHeight))},
              look.cellCentre.y + grid_.y(underlineDrop));
}

}  // namespace varuno::lists
