/*
 * Shows a panel with a name field, OK and Cancel, and reports the choice through two callbacks. It
 * neither checks nor stores the name: OK passes on the raw text and may do so repeatedly, since
 * the caller decides when the name is good.
 */
#include "lists/NamePopUp.h"

#include <utility>

#include "common/Buttons.h"
#include "common/Frames.h"
#include "lists/Texts.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

namespace varuno::lists {
namespace {

constexpr Box panel{90, 560, 900, 540};
constexpr Point titleAt{540, 655};
constexpr Point fieldAt{540, 810};
constexpr Size fieldSize{780, 90};
constexpr Point underlineAt{540, 865};
constexpr Point okAt{340, 990};
constexpr Point cancelAt{740, 990};
constexpr Size buttonSize{280, 90};

}  // namespace

NamePopUp::NamePopUp(Group& parent, const Context& context, NameListener onOk, Action onCancel)
    : View(parent, context) {
    addPopUpPanel(*this, grid_, grid_.box(panel));
    addText(*this, {say(texts::listName), grid_.at(titleAt), font(FontSize::size70), palette::white});
    // The OK listener keeps this reference. Field and button are both children of the pop-up.
    const TextField& addNameField = addTextField(
        *this, {.at = grid_.at(fieldAt), .size = grid_.size(fieldSize), .placeholder = say(texts::listName)});
    addUnderline(*this, grid_, grid_.at(underlineAt), grid_.x(fieldSize.width));
    // The keyboard goes away on each OK, even if the caller then refuses the name and the pop-up
    // stays for another try.
    addButton(texts::ok, okAt, [this, &addNameField, named = std::move(onOk)] {
        stage().dismissKeyboard();
        named(addNameField.text());
    });
    addButton(texts::cancel, cancelAt, [this, cancelled = std::move(onCancel)] {
        remove();
        cancelled();
    });
}

void NamePopUp::addButton(const Phrase& label, Point at, Action onRelease) {
    addFlatButton(*this, context_,
                  {label, grid_.at(at), grid_.size(buttonSize), FontSize::size50, palette::blue},
                  std::move(onRelease));
}

}  // namespace varuno::lists
