#include "browser/TopicRow.h"

#include <utility>

#include "browser/Texts.h"
#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"

namespace varuno::browser {
namespace {

constexpr Point nameAt{540, 0};
constexpr FitBox nameBox{.width = 1000};
constexpr Box frameBox = Box::around({540, 50}, {1000, 200});
constexpr Box changeColorButton = Box::around({200, TopicRow::buttonLine}, {240, 70});
constexpr Box viewOrModifyAllLessonsButton = Box::around({540, TopicRow::buttonLine}, {350, 70});
constexpr Box changeNameButton = Box::around({880, TopicRow::buttonLine}, {240, 70});

}  // namespace

TopicRow::TopicRow(Group& parent, const Context& context, const TopicRecord& topic, Listeners listeners)
    : View(parent, context),
      frame_(addFrame(*this, grid_, grid_.box(frameBox))),
      name_(addText(*this, {.at = grid_.at(nameAt)})) {
    setName(topic.name);
    setColour(colourOf(topic.colour));
    addButton(texts::modifyColour, changeColorButton, palette::yellow, std::move(listeners.onChangeColour));
    addButton(texts::viewOrModifyLessons, viewOrModifyAllLessonsButton, palette::blue,
              std::move(listeners.onViewLessons));
    addButton(texts::modifyName, changeNameButton, palette::yellow, std::move(listeners.onChangeName));
}

void TopicRow::setName(std::string_view name) {
    name_.setText(name);
    name_.setFontSize(font(FontSize::size60));
    fitText(name_, grid_, nameBox);
}

void TopicRow::setColour(Colour colour) {
    name_.setColour(colour);
    frame_.setStrokeColour(colour);
}

void TopicRow::addButton(const Phrase& label, const Box& box, Colour colour, Action onRelease) {
    addFlatButton(*this, context_,
                  {label, grid_.at(box.centre()), grid_.size(box.size()), FontSize::size30, colour},
                  std::move(onRelease));
}

}  // namespace varuno::browser
