// Makes a text fit its place. No size goes below 1 and no character is ever cut in two.
#pragma once

#include <limits>
#include <string>

#include "common/Grid.h"
#include "platform/LazyRows.h"
#include "platform/Text.h"

namespace varuno {

// In design units.
struct FitBox {
    double width = 0;
    double height = std::numeric_limits<double>::infinity();
    // A text lower than this that is still too wide loses its end instead of shrinking further.
    double cutBelow = 50;
};

Text& fitText(Text& text, const Grid& grid, const FitBox& box);

// In design units.
struct FittedLine {
    std::string text;
    // The middle of its left edge.
    Point at{};
    int fontSize = 1;
    Colour colour{};
    FitBox box{};
};

// A line of a long list, which is drawn and fitted only when it comes near the screen.
void addFittedLine(LazyRows& lines, const Grid& grid, FittedLine line);

// Lowers the font size to the largest at which the text is no taller, or no wider, than the limit, which
// is in content units.
Text& fitWrappedText(Text& text, double height);
Text& shrinkToWidth(Text& text, double width);

// Lowers the font size of a wrapped text until none of its words has to be broken, apart from those
// that would need less than the smallest size.
Text& keepWordsWhole(Text& text, int smallestSize);

// Raises the font size until the text is at least that tall, in content units.
Text& enlargeToHeight(Text& text, double height);

}  // namespace varuno
