/*
 * Shows the colour panel over a blurred, darkened capture and reports one result: a colour for OK,
 * nullopt for Cancel. On opening, the backdrop fades in while panel and buttons glide up; closing
 * runs the other way, and the listener is called when the panel's glide is complete. All the
 * movements go through glide() and share motion_, which lets closePicker() replace them together.
 */
#include "newlesson/ColourPicker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"
#include "newlesson/Texts.h"
#include "platform/Image.h"

namespace varuno::newlesson {
namespace {

constexpr double backdropBrightness = 0.4;
constexpr double squareShareOfScreen = 0.4;
constexpr double firstTitleY = 125;
constexpr double secondTitleY = 225;
constexpr double widestTitle = 1050;
constexpr Size buttonSize{275, 85};
constexpr double buttonsStartY = 3000;
constexpr double buttonsY = 1500;
constexpr double cancelX = 340;
constexpr double okBesideCancelX = 740;

// A full screen height below the middle: on a screen from 0 to 1920 this is 2880, so an object
// centred there is out of sight unless it is taller than the screen.
double belowTheScreen(const Grid& grid) {
    return grid.wholeScreen().centre().y + grid.wholeScreen().height;
}

}  // namespace

ColourPicker::ColourPicker(Group& parent, const Context& context, PickerButtons buttons,
                           ColourListener listener)
    : View(parent, context), listener_(std::move(listener)) {
    modalBlocker(*this, grid_.safeArea());
    backdrop_ = addBlurredCapture(*this, backdropBrightness);
    backdrop_->setAlpha(0);
    // The target is its own y, so the backdrop only fades.
    glide(*backdrop_, backdrop_->position().y, 1);

    const Box screen = grid_.wholeScreen();
    // The panel is 1.75 sides wide, so a side of 0.4 makes it 0.7 of the shorter screen edge.
    panel_ = add<ColourPanel>(squareShareOfScreen * std::min(screen.width, screen.height), palette::red);
    panel_->setPosition({screen.centre().x, belowTheScreen(grid_)});
    panel_->setAlpha(0);
    glide(*panel_, screen.centre().y, 1);

    addButtons(buttons);
    addTitleLine(texts::selectAColour, firstTitleY);
    addTitleLine(texts::selectAColourEnd, secondTitleY);
}

void ColourPicker::addButtons(PickerButtons buttons) {
    // OK stands in the middle when alone and moves to the right to make room for Cancel.
    const bool canCancel = buttons == PickerButtons::OkAndCancel;
    // The colour is taken at once: the closing panel slides under the finger, where a second press would
    // change it.
    addButton(texts::ok, canCancel ? okBesideCancelX : Grid::width / 2,
              [this] { closePicker(panel_->colour()); });
    if (canCancel) addButton(texts::cancel, cancelX, [this] { closePicker(std::nullopt); });
}

void ColourPicker::addButton(const Phrase& label, double x, Action onRelease) {
    Button& button = addFlatButton(
        *this, context_, {label, grid_.at(x, buttonsStartY), grid_.size(buttonSize), FontSize::size50},
        std::move(onRelease));
    glide(button, grid_.y(buttonsY), 1);
    // Kept so that closePicker() can send it off again; an object left out would stand still while
    // the rest leaves.
    titleAndButtons_.emplace_back(button);
}

void ColourPicker::addTitleLine(const Phrase& line, double y) {
    // A title that fits on one line in some language can leave the other phrase empty.
    if (say(line).empty()) return;
    Text& text =
        addText(*this, {say(line), grid_.at(Grid::width / 2, y), font(FontSize::size80), palette::white});
    titleAndButtons_.emplace_back(shrinkToWidth(text, grid_.x(widestTitle)));
}

void ColourPicker::closePicker(std::optional<Colour> result) {
    // Buttons can still be pressed while they glide away; the first press decides and later ones
    // do nothing.
    if (std::exchange(isClosing_, true)) return;
    // Comes before the closing glides, as they use the same motion_ and must start under the
    // renewed one.
    motion_.renew();
    glide(*backdrop_, backdrop_->position().y, 0);
    for (const auto& object : titleAndButtons_) glide(*object, belowTheScreen(grid_), 0);
    // Only this glide carries the ending, so the listener hears the result once.
    glide(*panel_, belowTheScreen(grid_), 0, [this, result] {
        remove();
        listener_(result);
    });
}

void ColourPicker::glide(Object& object, double y, double alpha, Action onComplete) {
    timers().animate(
        {.onComplete = std::move(onComplete)}, motion_,
        [&object, y, alpha, fromY = object.position().y, fromAlpha = object.alpha()](double progress) {
            object.setY(std::lerp(fromY, y, progress));
            object.setAlpha(std::lerp(fromAlpha, alpha, progress));
        });
}

}  // namespace varuno::newlesson
