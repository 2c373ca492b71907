/*
 * Draws the picker's controls and keeps the chosen colour as one ColourMix. Touches on the square
 * and both bars pass through the listener made in listen(), which turns the position into
 * fractions, lets the control's handler change the mix, and then calls updateColor() to bring
 * gradients, cursor, knob and preview into line. The layout is given in sides of the square and
 * scaled as shapes are made or moved.
 */
#include "newlesson/ColourPanel.h"

#include <algorithm>

#include "common/Palette.h"

namespace varuno::newlesson {
namespace {

// All in sides of the square, from the centre of the panel.
constexpr Size panelSize{1.75, 1.65};
constexpr double panelCorner = 0.2;
constexpr double panelBorder = 0.04;
// Set up and left by 0.075 to make room for the bars: the square ends at 0.425 and the hue bar
// runs from 0.5 to 0.65.
constexpr Box square = Box::around({-0.075, -0.075}, {1, 1});
// Where the line of the hue bar meets that of the opacity bar, at (0.575, 0.575).
constexpr Point previewAt = square.centre() + Point{0.65, 0.65};
constexpr double previewRadius = 1 / 12.0;
constexpr Box hueBar = Box::around({previewAt.x, square.centre().y}, {0.15, 1});
constexpr Box opacityBar = Box::around({square.centre().x, previewAt.y}, {1, 0.15});
constexpr double cursorRadius = 1 / 30.0;
constexpr double markerLength = 0.16;
constexpr double markerThickness = 0.03;
constexpr double outline = 1 / 80.0;

constexpr Size scaled(Size size, double side) {
    return {size.width * side, size.height * side};
}

constexpr Box scaled(const Box& box, double side) {
    // The centre is scaled too, so a box keeps its place relative to the middle of the panel.
    return Box::around(box.centre() * side, scaled(box.size(), side));
}

// A marker stays whole within its bar.
constexpr double markerPlace(double fraction) {
    // Half a thickness is kept free at each end: 0 becomes 0.015 and 1 becomes 0.985. Only the
    // marker is held back, not the value it stands for.
    return std::clamp(fraction, markerThickness / 2, 1 - markerThickness / 2);
}

}  // namespace

ColourPanel::ColourPanel(Group& parent, double side, Colour start) : Group(parent), side_(side) {
    addRectangle(*this, {.size = scaled(panelSize, side),
                         .fill = palette::pickerGrey,
                         .stroke = {palette::pickerBorder, panelBorder * side},
                         .cornerRadius = panelCorner * side});
    addSquare();
    addHueBar();
    addOpacityBar();
    preview_ = addCircle(*this, {previewAt * side, previewRadius * side});
    // Must come last, as it uses the handles filled by the steps above.
    setPickerColor(start);
}

void ColourPanel::addSquare() {
    square_ = addRectangle(*this, scaled(square, side_));
    listen(*square_, &ColourPanel::onSquareTouch);
    Shape& shade = addRectangle(*this, scaled(square, side_));
    shade.setGradient({palette::white, palette::black, Gradient::Direction::Down});
    // Multiplied, white leaves the hue below as it is and black blackens it, which matches the
    // darkening in mixedColour().
    shade.setMultiplied();
    cursor_ =
        addCircle(*this, {.radius = cursorRadius * side_, .stroke = {palette::pickerGrey, outline * side_}});
}

void ColourPanel::addHueBar() {
    Group& bar = add();
    Box segment{hueBar.left, hueBar.top, hueBar.width, hueBar.height / hueSegments};
    for (std::size_t stop = 0; stop < hueSegments; ++stop, segment.top += segment.height) {
        addRectangle(bar, scaled(segment, side_))
            .setGradient({hueStops.at(stop), hueStops.at(stop + 1), Gradient::Direction::Down});
    }
    // The whole bar listens as one surface, so a drag across its segments stays with the same
    // control.
    listen(bar, &ColourPanel::onHueBarTouch);
    barNode_ = addMarker(hueBar.centre(), {markerLength, markerThickness});
}

void ColourPanel::addOpacityBar() {
    opacityBar_ = addRectangle(*this, scaled(opacityBar, side_));
    listen(*opacityBar_, &ColourPanel::onAlphaBarTouch);
    knob_ = addMarker(opacityBar.centre(), {markerThickness, markerLength});
}

Shape& ColourPanel::addMarker(Point centre, Size size) {
    return addRectangle(
        *this,
        {centre * side_, scaled(size, side_), palette::pickerMarker, {palette::white, outline * side_}});
}

void ColourPanel::listen(Object& surface, Control control) {
    surface.onTouch([this, &surface, control](const Touch& touch) {
        // A drag belongs to the control it began on; moves that reach another one are swallowed
        // without effect.
        if (touch.phase == Phase::Moved && held_ != &surface) return true;
        if (touch.phase == Phase::Began) surface.takeFocus();
        held_ = touch.isOver() ? nullptr : &surface;
        // One formula serves all three controls, because the hue bar shares the square's top and
        // height and the opacity bar its left and width. With side 400, a local point (-30, 130)
        // becomes (-0.075, 0.325), and less the corner (-0.575, -0.575) it is (0.5, 0.9). Clamping
        // lets a finger leave the control and still give a valid fraction.
        const Point point = toLocal(touch.position) * (1 / side_) - square.topLeft();
        (this->*control)({std::clamp(point.x, 0.0, 1.0), std::clamp(point.y, 0.0, 1.0)}, touch);
        updateColor();
        return true;
    });
}

void ColourPanel::onSquareTouch(Point fractions, const Touch& touch) {
    // The place of the lift is ignored; the last one before it counts.
    if (touch.isOver()) return;
    mix_.saturation = fractions.x;
    mix_.darkness = fractions.y;
}

void ColourPanel::onHueBarTouch(Point fractions, const Touch& touch) {
    placeBarNode(fractions.y);
    // A finger that slips off the bottom end keeps the hue that it had.
    if (!touch.isOver() && fractions.y < 1) mix_.hue = fractions.y;
}

void ColourPanel::onAlphaBarTouch(Point fractions, const Touch&) {
    mix_.opacity = fractions.x;
}

void ColourPanel::setPickerColor(Colour start) {
    mix_ = mixOf(start);
    // updateColor() does not move the hue marker, so whoever sets the hue from outside a touch has
    // to place it.
    placeBarNode(mix_.hue);
    updateColor();
}

void ColourPanel::placeBarNode(double fraction) {
    barNode_->setY((hueBar.top + markerPlace(fraction)) * side_);
}

void ColourPanel::updateColor() {
    square_->setGradient({palette::white, hueAt(mix_.hue)});
    cursor_->setPosition((square.topLeft() + Point{mix_.saturation, mix_.darkness}) * side_);
    // Both ends replace the current opacity, so the bar runs from clear to solid wherever the knob
    // stands.
    opacityBar_->setGradient({colour().withAlpha(0), colour().withAlpha(1)});
    knob_->setX((opacityBar.left + markerPlace(mix_.opacity)) * side_);
    preview_->setFill(colour());
}

}  // namespace varuno::newlesson
