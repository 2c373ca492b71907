/*
 * Draws the blue title bar, whose title starts empty, and covers the strips of screen above and
 * below the safe area.
 */
#include "shell/TitleBar.h"

#include "common/Frames.h"

namespace varuno::shell {
namespace {

constexpr Point titleAt{200, 75};

}  // namespace

TitleBar::TitleBar(Group& parent, const Context& context)
    : View(parent, context),
      topText_(
          addText(*this, {"", grid_.at(titleAt), font(FontSize::size65), palette::titleBlue, anchor::left})) {
    // The text was added in the initialiser list, so the blocker would hide it if it stayed in
    // front.
    modalBlocker(*this, grid_.band(0, height), palette::blue).toBack();
}

void drawSafeAreaBars(Group& parent, const Grid& grid) {
    if (grid.origin().y == 0) return;
    parent.stage().setStatusBar(StatusBar::Translucent);
    const Box screen = grid.wholeScreen();
    const double safeBottom = grid.generalHeight();
    // The safe area starts at y 0, so the screen's top is negative: a top of -80 gives a bar 80
    // high, from -80 to 0.
    modalBlocker(parent, {screen.left, screen.top, screen.width, -screen.top}, palette::blue);
    modalBlocker(parent, {screen.left, safeBottom, screen.width, screen.bottom() - safeBottom},
                 palette::black);
}

}  // namespace varuno::shell
