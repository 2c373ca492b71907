/*
 * Builds the shared surfaces out of rectangles: touch blockers, outlined frames, pop-up panels and
 * underlines. Boxes, centres and widths arrive in content units; the constants are design units,
 * turned by Grid::y so that corners and outlines keep their proportion to the screen's height.
 */
#include "common/Frames.h"

namespace varuno {
namespace {

constexpr double cornerRadius = 12;
constexpr double frameOutline = 7;
constexpr double underlineHeight = 5;

}  // namespace

Shape& modalBlocker(Group& parent, const Grid& grid, Colour fill) {
    return modalBlocker(parent, grid.wholeScreen(), fill);
}

Shape& modalBlocker(Group& parent, const Box& box, Colour fill) {
    Shape& blocker = addRectangle(parent, box, fill);
    blocker.swallowTouches();
    return blocker;
}

Shape& addFrame(Group& parent, const Grid& grid, const Box& box, Colour outline) {
    return addRectangle(
        parent,
        {box.centre(), box.size(), palette::white, {outline, grid.y(frameOutline)}, grid.y(cornerRadius)});
}

void addPopUpPanel(Group& parent, const Grid& grid, const Box& panel) {
    // The blocker goes in before the panel, so that the panel lies above it.
    modalBlocker(parent, grid, palette::windowBackdrop);
    addRectangle(parent, {panel.centre(), panel.size(), palette::yellow, {}, grid.y(cornerRadius)});
}

Shape& addUnderline(Group& parent, const Grid& grid, Point centre, double width) {
    return addRectangle(parent, {centre, {width, grid.y(underlineHeight)}, palette::blue});
}

}  // namespace varuno
