/*
 * Paints every shape as one rounded rectangle: a circle is a square whose corner radius is half
 * its side, and a line is a thin filled rectangle turned about its middle. The setters call
 * redraw() and then change the look, which paint() reads afresh each time. The add functions at
 * the end translate their arguments into a RectangleLook and let the group make the Shape.
 */
#include "platform/Shape.h"

#include <QPainter>
#include <cmath>
#include <numbers>

#include "platform/desktop/Conversions.h"

namespace varuno {
namespace {

// Thinner rectangles are rules, whose weight must not vary with the pixel they fall on. Thicker ones keep
// sharp edges, so that neighbours meet without a seam.
constexpr double thickestRule = 12;

QBrush brushOf(const Gradient& gradient, const QRectF& area) {
    const bool down = gradient.direction == Gradient::Direction::Down;
    QLinearGradient blend(area.topLeft(), down ? area.bottomLeft() : area.topRight());
    blend.setColorAt(0, toQt(gradient.from));
    blend.setColorAt(1, toQt(gradient.to));
    return blend;
}

// The frame around thousands of rows costs no more to paint than its part on the screen.
QRectF partNearTheScreen(const QRectF& area, const QPainter& painter, double margin) {
    // The painter's window is mapped back into the shape's own coordinates, where the area is
    // given.
    const QRectF screen = painter.worldTransform().inverted().mapRect(QRectF(painter.window()));
    if (area.height() <= 2 * screen.height()) return area;
    return area.intersected(screen.adjusted(-margin, -margin, margin, margin));
}

}  // namespace

Shape::Shape(Group& parent, const RectangleLook& look)
    : Object(parent),
      box_(Box::anchored(look.size, look.anchor)),
      fill_(look.fill),
      stroke_(look.stroke),
      cornerRadius_(look.cornerRadius) {
    setPosition(look.at);
}

// A plain fill drops the gradient, which would otherwise keep covering it.
void Shape::setFill(Colour fill) {
    redraw();
    fill_ = fill;
    gradient_.reset();
}

void Shape::setGradient(const Gradient& gradient) {
    redraw();
    gradient_ = gradient;
}

void Shape::setStrokeColour(Colour colour) {
    redraw();
    stroke_.colour = colour;
}

void Shape::setMultiplied() {
    redraw();
    multiplied_ = true;
}

void Shape::paint(QPainter& painter) const {
    const bool stroked = stroke_.width > 0;
    if (!stroked && !gradient_ && fill_.alpha == 0) return;
    const bool isRule = std::min(box_.width, box_.height) <= thickestRule;
    painter.setRenderHint(QPainter::Antialiasing, stroked || isRule || cornerRadius_ > 0);
    if (multiplied_) painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    // The gradient spans the whole box, not the part painted below, so its colours stay put while
    // the shape scrolls.
    painter.setBrush(gradient_ ? brushOf(*gradient_, toQt(box_)) : QBrush(toQt(fill_)));
    // In Qt a pen of width 0 still draws a hairline, so a shape without a stroke needs NoPen.
    painter.setPen(stroked
                       ? QPen(toQt(stroke_.colour), stroke_.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin)
                       : QPen(Qt::NoPen));
    // The margin pushes the cut ends, with their corners and stroke, off the screen: a radius of 8
    // and a stroke of 2 give 20.
    const QRectF area = partNearTheScreen(toQt(box_), painter, 2 * (cornerRadius_ + stroke_.width));
    painter.drawRoundedRect(area, cornerRadius_, cornerRadius_);
}

Shape& addRectangle(Group& parent, const RectangleLook& look) {
    return parent.add<Shape>(look);
}

Shape& addRectangle(Group& parent, const Box& box, Colour fill) {
    return addRectangle(parent, {.at = box.centre(), .size = box.size(), .fill = fill});
}

Shape& addCircle(Group& parent, const CircleLook& look) {
    return addRectangle(parent,
                        {look.at, {2 * look.radius, 2 * look.radius}, look.fill, look.stroke, look.radius});
}

// From (0, 0) to (30, 40) this is a rectangle 50 long, centred on (15, 20) and turned by about 53
// degrees. Its colour is a fill, so setFill() recolours it and setStrokeColour() has no visible
// effect.
Shape& addLine(Group& parent, Point from, Point to, Stroke stroke) {
    const Point along = to - from;
    Shape& line = addRectangle(parent, {.at = (from + to) * 0.5,
                                        .size = {std::hypot(along.x, along.y), stroke.width},
                                        .fill = stroke.colour});
    line.setRotation(std::atan2(along.y, along.x) * 180 / std::numbers::pi);
    return line;
}

}  // namespace varuno
