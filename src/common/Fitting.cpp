#include "common/Fitting.h"

#include <sstream>
#include <string>

#include "platform/Stage.h"

namespace varuno {
namespace {

// By bisection, as each try lays out the whole text.
template <class Fits>
Text& shrinkUntil(Text& text, Fits fits) {
    if (fits()) return text;
    int fitting = 1;
    for (int tooLarge = text.fontSize(); tooLarge - fitting > 1;) {
        text.setFontSize((fitting + tooLarge) / 2);
        (fits() ? fitting : tooLarge) = text.fontSize();
    }
    text.setFontSize(fitting);
    return text;
}

}  // namespace

Text& fitText(Text& text, const Grid& grid, const FitBox& box) {
    const double width = grid.x(box.width);
    while (text.height() > grid.y(box.height) || text.isWiderThan(width)) {
        if (text.height() < grid.y(box.cutBelow) || text.fontSize() == 1) {
            text.cutToWidth(width);
            break;
        }
        text.setFontSize(text.fontSize() - 1);
    }
    return text;
}

Text& fitWrappedText(Text& text, double height) {
    return shrinkUntil(text, [&] { return text.height() <= height; });
}

Text& shrinkToWidth(Text& text, double width) {
    return shrinkUntil(text, [&] { return !text.isWiderThan(width); });
}

Text& keepWordsWhole(Text& text) {
    const double wrapWidth = text.width();
    std::istringstream words(text.text());
    for (std::string word; words >> word;) {
        shrinkUntil(text, [&] { return text.stage().measure(word, text.fontSize()).width <= wrapWidth; });
    }
    return text;
}

Text& enlargeToHeight(Text& text, double height) {
    while (text.height() < height) text.setFontSize(text.fontSize() + 1);
    return text;
}

}  // namespace varuno
