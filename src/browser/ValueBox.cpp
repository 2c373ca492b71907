/*
 * Draws the frame, the label and the Modify button once, in the constructor, and keeps a handle to
 * the value alone. The owner then sets or blanks that text as often as needed. For a box centred
 * at 400, the label and the button are at 340 and the value at 440.
 */
#include "browser/ValueBox.h"

#include <utility>

#include "browser/Texts.h"
#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"

namespace varuno::browser {
namespace {

constexpr double centreX = 540;
constexpr Size boxSize{1000, 225};
constexpr double labelRise = 60;
constexpr double valueDrop = 40;
constexpr Size modifySize{150, 50};

}  // namespace

ValueBox::ValueBox(Group& parent, const Context& context, const ValueBoxLook& look, Action onModify)
    : View(parent, context) {
    const double labelY = look.y - labelRise;
    const double modifyX = myData_.work.language() == Language::French ? look.frenchModifyX : look.modifyX;
    addFrame(*this, grid_, grid_.box(Box::around({centreX, look.y}, boxSize)));
    addText(*this, {say(look.label), grid_.at(centreX, labelY), font(FontSize::size60), palette::blue});
    value_ = addText(*this, {.at = grid_.at(centreX, look.y + valueDrop), .colour = palette::darkBlue});
    addFlatButton(*this, context, {texts::modify, grid_.at(modifyX, labelY), grid_.size(modifySize)},
                  std::move(onModify));
}

void ValueBox::show(std::string_view value) {
    value_->setText(value);
    // Back to full size first, since fitText only shrinks: after a long value, a short one would
    // otherwise stay small.
    value_->setFontSize(font(FontSize::size60));
    fitText(*value_, grid_, {boxSize.width});
}

}  // namespace varuno::browser
