// Rectangles, rounded rectangles, circles and lines.
#pragma once

#include <optional>

#include "platform/Colour.h"
#include "platform/Group.h"

namespace varuno {

// Centred on the shape's edge.
struct Stroke {
    Colour colour = transparent;
    // Zero means no outline, whatever the colour.
    double width = 0;
};

struct Gradient {
    enum class Direction { Right, Down };

    // The colour at the left or top edge, depending on the direction; the other one lies at the
    // opposite edge.
    Colour from;
    Colour to;
    Direction direction = Direction::Right;
};

struct RectangleLook {
    Point at{};
    Size size{};
    Colour fill = transparent;
    Stroke stroke{};
    double cornerRadius = 0;
    // The point of the box that is placed at the position above, and about which a rotation turns
    // it.
    Anchor anchor = anchor::centre;
};

struct CircleLook {
    Point at{};
    double radius = 0;
    Colour fill = transparent;
    Stroke stroke{};
};

class Shape : public Object {
public:
    Shape(Group& parent, const RectangleLook& look);

    Box localBounds() const override { return box_; }

    // The plain colour, even while a gradient is painted in its place.
    Colour fill() const { return fill_; }
    void setFill(Colour fill);
    void setGradient(const Gradient& gradient);
    void setStrokeColour(Colour colour);

    // Its colours multiply those beneath it instead of covering them.
    void setMultiplied();

private:
    void paint(QPainter& painter) const override;
    // Half of the stroke lies outside the box: a width of 4 paints 2 beyond each edge, where
    // touches do not count.
    Box paintedArea() const override { return box_.grownBy(stroke_.width / 2); }

    Box box_;
    Colour fill_;
    Stroke stroke_;
    double cornerRadius_;
    // Takes precedence over fill_ when set.
    std::optional<Gradient> gradient_;
    bool multiplied_ = false;
};

Shape& addRectangle(Group& parent, const RectangleLook& look);
Shape& addRectangle(Group& parent, const Box& box, Colour fill = transparent);
Shape& addCircle(Group& parent, const CircleLook& look);
Shape& addLine(Group& parent, Point from, Point to, Stroke stroke);

}  // namespace varuno
