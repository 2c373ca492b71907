// Points, sizes and boxes, in the display's content units; y grows downwards.
#pragma once

#include <algorithm>

namespace varuno {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

// The point of an object that its position designates, as fractions of its size.
struct Anchor {
    // 0 is the left or top edge, 1 the right or bottom one.
    double x = 0.5;
    double y = 0.5;
};

namespace anchor {
inline constexpr Anchor centre{0.5, 0.5};
inline constexpr Anchor left{0, 0.5};
inline constexpr Anchor right{1, 0.5};
inline constexpr Anchor topLeft{0, 0};
inline constexpr Anchor bottomLeft{0, 1};
}  // namespace anchor

// Only the left and top edges are stored; the others are derived, so moving a box leaves its size
// alone.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    // The box around an origin that lies at the anchor: a size of 100 by 40 gives a left of -50
    // and a top of -20 by the centre, but 0 and -40 by the bottom left.
    static constexpr Box anchored(Size size, Anchor by) {
        return {-size.width * by.x, -size.height * by.y, size.width, size.height};
    }

    static constexpr Box around(Point centre, Size size) {
        return anchored(size, anchor::centre).movedBy(centre);
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr Point centre() const { return {left + width / 2, top + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Box movedBy(Point offset) const { return {left + offset.x, top + offset.y, width, height}; }

    // The margin is added on each side, so 5 makes the box 10 wider and 10 higher about the same
    // centre.
    constexpr Box grownBy(double margin) const {
        return {left - margin, top - margin, width + 2 * margin, height + 2 * margin};
    }

    // The right and bottom edges are outside, so a point on the common edge of two adjoining boxes
    // is in just one of them, and a box without width or height contains nothing.
    constexpr bool contains(Point point) const {
        return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
    }

    // Boxes that merely touch do not overlap: for 0 to 10 beside 10 to 20, the test 10 < 10 fails.
    constexpr bool overlaps(const Box& other) const {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }

    // An empty box counts as well: Box{} stretches the result to the origin.
    constexpr Box unitedWith(const Box& other) const {
        const double x = std::min(left, other.left);
        const double y = std::min(top, other.top);
        return {x, y, std::max(right(), other.right()) - x, std::max(bottom(), other.bottom()) - y};
    }
};

enum class Align { Left, Centre };

}  // namespace varuno
