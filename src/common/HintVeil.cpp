/*
 * Covers a page with a blocker that goes away when a touch ends, and writes texts and rings over
 * it. Hints come in design units and are scaled here; rings come in content units, except for
 * their outline.
 */
#include "common/HintVeil.h"

#include <utility>

#include "common/Fitting.h"
#include "common/Frames.h"

namespace varuno {
namespace {

constexpr double ringOutline = 6;

}  // namespace

HintVeil::HintVeil(Group& page, const Context& context, Action onDismiss) : View(page, context) {
    modalBlocker(*this, grid_, palette::hintVeil)
        .onTouch([this, dismissed = std::move(onDismiss)](const Touch& touch) {
            // Other phases are swallowed too but leave the veil up, so a finger still down does
            // not dismiss it.
            if (touch.phase != Phase::Ended) return true;
            remove();
            dismissed();
            return true;
        });
}

Text& HintVeil::addHint(const HintText& hint, int fontSize, Group& group) {
    Text& text = addText(group, {say(hint.phrase), grid_.at(hint.at), fontSize, palette::white, hint.anchor,
                                 grid_.x(hint.width), hint.align});
    return fitWrappedText(text, grid_.y(hint.height));
}

void HintVeil::addRing(Point centre, double radius) {
    addCircle(*this, {.at = centre, .radius = radius, .stroke = {palette::white, grid_.y(ringOutline)}});
}

}  // namespace varuno
