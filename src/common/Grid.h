// The design grid of 1080 by 1920 units, stretched over the safe area.
#pragma once

#include "platform/Display.h"

namespace varuno {

// Turns design units into content units. Every screen draws in a group that stands at the safe area's
// origin, so the origin is never added by hand.
class Grid {
public:
    static constexpr double width = 1080;
    static constexpr double height = 1920;

    explicit Grid(const Display& display) : display_(display) {}

    double generalWidth() const { return display_.safeArea.width; }
    double generalHeight() const { return display_.safeArea.height; }

    double x(double units) const { return units * generalWidth() / width; }
    // Also for a width that must keep its proportion to a height.
    double y(double units) const { return units * generalHeight() / height; }

    Point at(double xUnits, double yUnits) const { return {x(xUnits), y(yUnits)}; }
    Point at(Point units) const { return at(units.x, units.y); }
    Size size(Size units) const { return {x(units.width), y(units.height)}; }
    Size square(double side) const { return {y(side), y(side)}; }
    Box box(Box units) const { return {x(units.left), y(units.top), x(units.width), y(units.height)}; }

    // A point of the screen, such as a touch, in design units.
    Point unitsOf(Point onScreen) const {
        const Point inSafeArea = onScreen - origin();
        return {inSafeArea.x * width / generalWidth(), inSafeArea.y * height / generalHeight()};
    }

    Point origin() const { return display_.safeArea.topLeft(); }
    Box safeArea() const { return {0, 0, generalWidth(), generalHeight()}; }
    // Insets included.
    Box wholeScreen() const { return display_.contentBox().movedBy(Point{} - origin()); }

    // The whole width of the screen between two heights, given in design units.
    Box band(double top, double bottom) const {
        return {wholeScreen().left, y(top), wholeScreen().width, y(bottom - top)};
    }

private:
    Display display_;
};

}  // namespace varuno
