/*
 * Puts a text in a layer of the page and an arrow in its own group, and hides the arrow for half
 * of each second. The blinking hangs on the arrow's lifetime, not on the hint's, so replacing the
 * arrow is enough to stop it.
 */
#include "daily/FirstLessonHint.h"

#include <numbers>

#include "common/Fitting.h"
#include "common/Palette.h"
#include "daily/Texts.h"
#include "platform/Image.h"

namespace varuno::daily {
namespace {

constexpr Point textAt{540, 1200};
constexpr double textHeight = 400;

constexpr Point underTheTab{900, 250};
constexpr double arrowWidth = 300;
constexpr double arrowRotation = 135;
// Half the diagonal of a square as wide as the arrow: 300 / 1.414 is about 212. The shift below is
// then about 125 to the left and 141 down.
constexpr double halfDiagonal = arrowWidth / std::numbers::sqrt2;
// In units of the height both ways, as the arrow is.
constexpr Point arrowShift{-halfDiagonal / 1.7, halfDiagonal / 1.5};

constexpr Milliseconds blinkPeriod = 1000ms;
// Shorter than the period, so that the arrow is back in view before it is next hidden.
constexpr Milliseconds timeOff = 500ms;

}  // namespace

FirstLessonHint::FirstLessonHint(Group& page, const Context& context, Group& textLayer)
    : View(page, context) {
    writeText(textLayer);
    drawArrow();
    myData_.work.tuto11WFT = true;
    timers().every(blinkPeriod, arrowToShowTuto_->lifetime(), [this] { blink(); });
}

void FirstLessonHint::freeze() {
    myData_.work.tuto11WFT = false;
    // The blink dies with its arrow.
    arrowToShowTuto_.remove();
    // A fresh arrow starts visible, whereas the old one may have been in the hidden half of its
    // blink.
    drawArrow();
}

void FirstLessonHint::end() {
    // The text lies in another group, so removing the hint would not take it along.
    addLessonTextTuto_.remove();
    remove();
}

void FirstLessonHint::writeText(Group& layer) {
    addLessonTextTuto_ =
        fitWrappedText(addText(layer, {say(texts::addFirstLesson), grid_.at(textAt), font(FontSize::size70),
                                       palette::red, anchor::centre, grid_.generalWidth(), Align::Centre}),
                       grid_.y(textHeight));
}

void FirstLessonHint::drawArrow() {
    arrowToShowTuto_ = addImage(*this, {.name = "Arrow to show.png",
                                        .at = grid_.at(underTheTab) + arrowShift * grid_.y(1),
                                        .size = {grid_.y(arrowWidth), 0},
                                        .rotation = arrowRotation});
}

void FirstLessonHint::blink() {
    arrowToShowTuto_->setVisible(false);
    // Bound to the arrow as well: if the arrow is replaced while hidden, this pending call goes
    // with it and never reaches through the handle to the new one.
    timers().after(timeOff, arrowToShowTuto_->lifetime(), [this] { arrowToShowTuto_->setVisible(true); });
}

}  // namespace varuno::daily
