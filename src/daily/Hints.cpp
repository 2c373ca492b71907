/*
 * Lays a veil with words, rings or arrows over a page, as long as the flag for that hint is true.
 * The veil's callback clears the flag and saves it, so the hint does not return on the next build.
 * Positions are kept in design units and pass through the grid only when they are drawn.
 */
#include "daily/Hints.h"

#include <numbers>

#include "common/HintVeil.h"
#include "daily/Texts.h"
#include "platform/Image.h"

namespace varuno::daily {
namespace {

// A text beside a ring around the first row's control.
struct RingHint {
    HintText text;
    Point centre;
    double radius;
};

constexpr RingHint tickHint{{texts::howToTick, {250, 525}, anchor::left, 800, 150}, {125, 525}, 60};
// The words stand to the left of the ring here: from 50 and 650 wide they end at 700, and the ring
// begins at 800 - 55 = 745. The radius follows the vertical scale, so on a grid with unequal
// scales this gap changes.
constexpr RingHint editorHint{{texts::howToEnterATime, {50, 510}, anchor::left, 650, 150}, {800, 510}, 55};

constexpr HintText timetableText{
    texts::aboutTheTimetable, {540, 800}, anchor::centre, 1080, 400, Align::Centre};
constexpr HintText addTimeText{texts::aboutAddTime, {900, 1600}, anchor::centre, 350, 150, Align::Centre};
constexpr HintText tomorrowText{texts::aboutTomorrow, {360, 1450}, anchor::centre, 600, 300, Align::Centre};

struct Arrow {
    Point at;
    double width;
    double rotation;
};

constexpr Arrow addTimeArrow{{900, 1750}, 125, 270};
// The diagonal of a square of 180, about 255: turned by 225 degrees, the arrow reaches about 180
// across and 180 down.
constexpr Arrow tomorrowArrow{{450, 1700}, 180 * std::numbers::sqrt2, 225};

HintVeil& addVeil(Group& page, const Context& context, Flag& isToBeShown) {
    // The callback holds references to the shell and to the flag itself, not to copies, so both
    // must outlive the veil. Clearing a copy would leave the hint to come back.
    return page.add<HintVeil>(context, [&shell = context.shell, &isToBeShown] {
        isToBeShown = false;
        shell.save(File::work);
    });
}

void showRingHint(Group& page, const Context& context, Flag& isToBeShown, const RingHint& hint) {
    if (!isToBeShown.isTrue()) return;
    HintVeil& veil = addVeil(page, context, isToBeShown);
    veil.addHint(hint.text, context.font(FontSize::size70));
    veil.addRing(context.grid.at(hint.centre), context.grid.y(hint.radius));
}

void drawArrow(Group& veil, Point at, double width, double rotation) {
    addImage(veil, {.name = "General White arrow.png", .at = at, .size = {width, 0}, .rotation = rotation});
}

}  // namespace

// Does the work of showRingHint() itself because its words go into a separate group. That group is
// not part of the veil, so it has to be tied to the veil's removal by hand.
void showTickHint(Group& page, const Context& context, Group& words) {
    Flag& tuto2WFT = context.myData.work.tuto2WFT;
    if (!tuto2WFT.isTrue()) return;
    HintVeil& veil = addVeil(page, context, tuto2WFT);
    words.removeWith(veil);
    veil.addHint(tickHint.text, context.font(FontSize::size70), words);
    veil.addRing(context.grid.at(tickHint.centre), context.grid.y(tickHint.radius));
}

void showEditorHint(Group& page, const Context& context) {
    showRingHint(page, context, context.myData.work.firstTimeCreate, editorHint);
}

void showTimetableHint(Group& page, const Context& context) {
    Flag& tutoPlanning1 = context.myData.work.tutoPlanning1;
    if (!tutoPlanning1.isTrue()) return;
    const Grid& grid = context.grid;
    const int fontSize = context.font(FontSize::size70);
    // One veil and one flag serve all three texts, so they are dismissed together.
    HintVeil& veil = addVeil(page, context, tutoPlanning1);
    veil.addHint(timetableText, fontSize);
    veil.addHint(addTimeText, fontSize);
    drawArrow(veil, grid.at(addTimeArrow.at), grid.y(addTimeArrow.width), addTimeArrow.rotation);
    veil.addHint(tomorrowText, fontSize);
    drawArrow(veil, grid.at(tomorrowArrow.at), grid.x(tomorrowArrow.width), tomorrowArrow.rotation);
}

}  // namespace varuno::daily
