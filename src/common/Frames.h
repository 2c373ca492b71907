// The surfaces that screens are drawn on and covered with.
#pragma once

#include "common/Grid.h"
#include "common/Palette.h"
#include "platform/Shape.h"

namespace varuno {

// Covers the whole screen, or a box, and swallows every touch and tap.
Shape& modalBlocker(Group& parent, const Grid& grid, Colour fill = transparent);
Shape& modalBlocker(Group& parent, const Box& box, Colour fill = transparent);

// A white rounded box with a coloured outline.
Shape& addFrame(Group& parent, const Grid& grid, const Box& box, Colour outline = palette::yellow);

// A yellow rounded panel on a grey backdrop that blocks the rest of the screen.
void addPopUpPanel(Group& parent, const Grid& grid, const Box& panel);

// The blue line under a text field.
Shape& addUnderline(Group& parent, const Grid& grid, Point centre, double width);

}  // namespace varuno
