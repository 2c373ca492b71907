/*
 * Sets four buttons in a row on a yellow bar and turns their presses into one delete action or one
 * of three JEdit values. The first two have plain labels, while the insertion buttons carry two
 * lines of text each.
 */
#include "lists/JActionBar.h"

#include <utility>

#include "common/Buttons.h"
#include "common/Fitting.h"
#include "lists/Texts.h"

namespace varuno::lists {
namespace {

constexpr Size buttonSize{180, 200.0 / 3};
constexpr double buttonOutline = 10;
constexpr Size barSize{4 * buttonSize.width, buttonSize.height + buttonOutline};
// From the middle of the bar.
constexpr double innerX = 95;
// Neighbouring buttons are 190 apart from centre to centre, which leaves 10 between buttons 180
// wide.
constexpr double outerX = 285;
constexpr double lineOffset = 17;

}  // namespace

JActionBar::JActionBar(Group& parent, const Context& context, Point centre, Action onDelete,
                       const std::function<void(JEdit)>& onEdit)
    : View(parent, context) {
    // The bar and buttons are then placed from the view's own middle. The rectangle comes first,
    // so it lies behind the buttons.
    setPosition(centre);
    addRectangle(*this, {.size = grid_.size(barSize), .fill = palette::yellow});
    addButton(-outerX, texts::remove, std::move(onDelete));
    // Captures a copy, since onEdit is a reference that may be gone when the button is pressed.
    addButton(-innerX, texts::modify, [onEdit] { onEdit(JEdit::Modify); });
    addInsertionButton(innerX, texts::before, [onEdit] { onEdit(JEdit::AddBefore); });
    addInsertionButton(outerX, texts::after, [onEdit] { onEdit(JEdit::AddAfter); });
}

Button& JActionBar::addButton(double x, const Phrase& label, Action onRelease) {
    return addFlatButton(
        *this, context_,
        {.label = label, .at = grid_.at(x, 0), .size = grid_.size(buttonSize), .outline = buttonOutline},
        std::move(onRelease));
}

void JActionBar::addInsertionButton(double x, const Phrase& secondLine, Action onRelease) {
    // The label stays empty because both lines are added as texts inside the button, each shrunk
    // by itself to the button's width.
    Button& button = addButton(x, {""}, std::move(onRelease));
    const auto write = [&](const Phrase& line, double y) {
        shrinkToWidth(addText(button, {say(line), grid_.at(0, y), font(FontSize::size20), palette::white}),
                      grid_.x(buttonSize.width));
    };
    write(texts::insertJ, -lineOffset);
    write(secondLine, lineOffset);
}

}  // namespace varuno::lists
