/*
 * Builds the flat buttons from one function, which turns a look into a shape with an outline and
 * fits the label into it. The round OK and the Modify and Delete pair are the same button with
 * other measures. The back button differs, being made of two pictures. Positions and sizes arrive
 * in content units, so the constants kept here in design units go through the grid first.
 */
#include "common/Buttons.h"

#include <utility>

#include "common/Fitting.h"
#include "common/Texts.h"

namespace varuno {
namespace {

constexpr double backButtonSide = 125;

}  // namespace

Button& addFlatButton(Group& parent, const Context& context, const FlatButtonLook& look, Action onRelease) {
    const Stroke outline{look.colour, context.grid.y(look.outline)};
    Button& button = addShapeButton(parent,
                                    {.shape = {look.at, look.size, look.colour, outline, look.cornerRadius},
                                     .pressedFill = look.colour,
                                     .pressedStroke = palette::pressed(look.colour),
                                     .label = context.say(look.label),
                                     .fontSize = context.font(look.font)},
                                    std::move(onRelease));
    // The label may reach a little into the outline, by half its width in all: with an outline of
    // 16, a button 200 wide allows 208.
    shrinkToWidth(button.label(), look.size.width + outline.width / 2);
    return button;
}

// A square of 2 * 60 = 120 with corners of radius 60 becomes a circle.
Button& addRoundOk(Group& parent, const Context& context, Point at, Colour colour, Action onRelease) {
    return addFlatButton(parent, context,
                         {.label = texts::ok,
                          .at = at,
                          .size = context.grid.square(2 * roundOkRadius),
                          .font = FontSize::size50,
                          .colour = colour,
                          .cornerRadius = context.grid.y(roundOkRadius)},
                         std::move(onRelease));
}

Button& addBackButton(Group& parent, const Context& context, Point at, Action onRelease) {
    return addImageButton(
        parent, {"Back button.png", "Back button pressed.png", at, context.grid.square(backButtonSide)},
        std::move(onRelease));
}

Group& addModifyDeletePair(Group& parent, const Context& context, Point seam, const ModifyDeleteLook& look,
                           Action onModify, Action onDelete) {
    const Grid& grid = context.grid;
    Group& pair = parent.add(seam);
    addRectangle(pair, {.size = grid.size(look.bar), .fill = palette::yellow});
    // The distance of each button's centre from the seam. With a width of 180 and no gap it is 90,
    // so the buttons meet at the seam; a gap of 20 makes it 100. A negative value puts Delete on
    // the left, and Modify takes the opposite sign.
    const double deleteX = grid.x(look.button.width + look.gap) / (look.deleteOnTheLeft ? -2 : 2);
    const Size size = grid.size(look.button);
    addFlatButton(pair, context, {texts::modify, {-deleteX, 0}, size, look.font}, std::move(onModify));
    addFlatButton(pair, context, {texts::remove, {deleteX, 0}, size, look.font}, std::move(onDelete));
    return pair;
}

}  // namespace varuno
