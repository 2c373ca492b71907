/*
 * Follows a touch from press to release and turns it into a change of look and two actions. The
 * constructors draw either a shape with a label or an image and store in showPressed_ how that
 * face changes, so follow() works alike for both. held_ marks a touch that began on the button and
 * is not yet over.
 */
#include "platform/Button.h"

#include "platform/Image.h"
#include "platform/Stage.h"

namespace varuno {
namespace {

// Takes a copy, as the action may replace itself.
void run(Action action) {  // NOLINT(performance-unnecessary-value-param)
    if (action) action();
}

}  // namespace

Button::Button(Group& parent, Point position) : Group(parent, position) {
    onTouch([this](const Touch& touch) { return follow(touch); });
    onTap([](const Touch&) { return true; });
}

Button::Button(Group& parent, const ShapeButtonLook& look) : Button(parent, look.shape.at) {
    Shape& shape = addRectangle(*this, look.shape);
    // The group already stands at the look's position, so the shape goes to the group's origin;
    // otherwise the offset would count twice.
    shape.setPosition({});
    face_ = shape.bounds();
    label_ = addText(*this, {look.label, face_.centre(), look.fontSize, look.labelColour, anchor::centre, 0,
                             Align::Centre});
    showPressed_ = [&shape, idle = look.shape, fill = look.pressedFill,
                    stroke = look.pressedStroke](bool pressed) {
        shape.setFill(pressed ? fill : idle.fill);
        shape.setStrokeColour(pressed ? stroke : idle.stroke.colour);
    };
}

Button::Button(Group& parent, const ImageButtonLook& look) : Button(parent, look.at) {
    Image& idle = addImage(*this, {.name = look.image, .size = look.size});
    face_ = idle.bounds();
    // showPressed_ stays empty here, and follow() tests it before the call.
    if (look.pressedImage.empty()) return;
    // Made only for the press: a list may hold thousands of buttons.
    showPressed_ = [this, &idle, name = std::string(look.pressedImage),
                    down = Handle<Image>()](bool pressed) mutable {
        idle.setVisible(!pressed);
        if (!pressed) down.remove();
        if (pressed && !down) down = addImage(*this, {.name = name, .size = face_.size()});
    };
}

bool Button::follow(const Touch& touch) {
    // A touch that began elsewhere and slides onto the button is declined.
    if (touch.phase != Phase::Began && !held_) return false;
    // Something laid over the button while it is held, an overlay say, disarms it.
    const bool inside =
        touch.phase == Phase::Began || stage().touches().isTopmostListenerAt(*this, touch.position);
    held_ = !touch.isOver();
    if (showPressed_) showPressed_(held_ && inside);
    if (touch.phase == Phase::Began) {
        takeFocus();
        run(pressAction_);
    }
    // Letting go away from the button runs nothing, and neither does a touch that is over without
    // having reached Ended.
    if (touch.phase == Phase::Ended && inside) run(releaseAction_);
    return true;
}

Button& addShapeButton(Group& parent, const ShapeButtonLook& look, Action onRelease) {
    auto& button = parent.add<Button>(look);
    button.onRelease(std::move(onRelease));
    return button;
}

Button& addImageButton(Group& parent, const ImageButtonLook& look, Action onRelease) {
    auto& button = parent.add<Button>(look);
    button.onRelease(std::move(onRelease));
    return button;
}

}  // namespace varuno
