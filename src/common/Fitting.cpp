/*
 * Fits texts by changing their font size until a measured limit is met. The shrinking functions
 * share one search and differ in their test, while enlarging goes up step by step. A text that
 * already fits keeps its size.
 */
#include "common/Fitting.h"

#include <sstream>
#include <string>
#include <utility>

#include "platform/Stage.h"

namespace varuno {
namespace {

// By bisection, as each try lays out the text again.
template <class Fits>
Text& shrinkUntil(Text& text, Fits fits) {
    if (fits()) return text;
    // Size 1 is accepted untested, as there is nothing smaller to try. If 23 is the largest fit
    // below 40, the tries are 20, 30, 25, 22, 23 and 24.
    int fitting = 1;
    for (int tooLarge = text.fontSize(); tooLarge - fitting > 1;) {
        text.setFontSize((fitting + tooLarge) / 2);
        (fits() ? fitting : tooLarge) = text.fontSize();
    }
    // The last try may have been the one that was too large.
    text.setFontSize(fitting);
    return text;
}

}  // namespace

Text& fitText(Text& text, const Grid& grid, const FitBox& box) {
    const double width = grid.x(box.width);
    const auto fitsOrIsToBeCut = [&] {
        return text.height() < grid.y(box.cutBelow) ||
               (text.height() <= grid.y(box.height) && !text.isWiderThan(width));
    };
    shrinkUntil(text, fitsOrIsToBeCut).cutToWidth(width);
    return text;
}

void addFittedLine(LazyRows& lines, const Grid& grid, FittedLine line) {
    const Point at = grid.at(line.at);
    // The row is drawn later, so the line is moved into the closure; the grid is held by reference
    // and must outlive the rows.
    lines.addRow(at.y, [&grid, at, kept = std::move(line)](Group& row) {
        fitText(addText(row, {kept.text, at, kept.fontSize, kept.colour, anchor::left}), grid, kept.box);
    });
}

Text& fitWrappedText(Text& text, double height) {
    return shrinkUntil(text, [&] { return !text.isTallerThan(height); });
}

Text& shrinkToWidth(Text& text, double width) {
    return shrinkUntil(text, [&] { return !text.isWiderThan(width); });
}

Text& keepWordsWhole(Text& text, int smallestSize) {
    if (text.fontSize() <= smallestSize) return text;
    const double wrapWidth = text.width();
    std::istringstream words(text.text());
    for (std::string word; words >> word;) {
        const auto fitsAt = [&](int size) { return text.stage().measure(word, size).width <= wrapWidth; };
        // Later words can only lower the size further, so the earlier ones still fit.
        if (fitsAt(smallestSize)) shrinkUntil(text, [&] { return fitsAt(text.fontSize()); });
    }
    return text;
}

Text& enlargeToHeight(Text& text, double height) {
    while (text.height() < height) text.setFontSize(text.fontSize() + 1);
    return text;
}

}  // namespace varuno
