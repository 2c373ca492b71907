/*
 * Shows one list as a table that scrolls sideways and lets a touch pick one of its Js. Selecting
 * scrolls the cell to the middle and hangs an action bar on it, whose buttons pass the cell's
 * position to the listeners. The owner locks the strip while it edits.
 */
#include "lists/JStrip.h"

#include <utility>

#include "lists/JActionBar.h"
#include "lists/Reach.h"

namespace varuno::lists {
namespace {

constexpr Box frame{0, 0, Grid::width, 1520};
constexpr Point tableTopLeft{50, 525};
constexpr Size scrollMargin{50, 0};
constexpr Milliseconds centringTime = 500ms;

}  // namespace

JStrip::JStrip(Group& parent, const Context& context, const ListOfJsRecord& list, Listeners listeners)
    : View(parent, context),
      listeners_(std::move(listeners)),
      numberOfJs_(list.days.size()),
      view_(addScrollView(
          *this, {grid_.box(frame), Scrolls::Sideways, palette::background, grid_.size(scrollMargin)})),
      table_(view_.content().add<ListTable>(context, std::span(&list, 1),
                                            ListTableLook{.topLeft = grid_.at(tableTopLeft)})) {
    view_.onScrollTouch([this](const Touch& touch) { onJTouch(touch); });
}

void JStrip::lock() {
    view_.setLocked(true);
    actionBar_.remove();
}

// This jump has no duration, unlike the one in select, as the position is read back right away to
// turn the cell's place in the content into its place in the view.
Point JStrip::centreOn(std::size_t d) {
    view_.scrollTo(scrollPositionFor(d));
    return cellOf(d).centre() - view_.scrollPosition();
}

void JStrip::onJTouch(const Touch& touch) {
    if (touch.phase != Phase::Began) return;
    // A new touch drops the old selection even when it meets no cell.
    actionBar_.remove();
    const Point point = table_.toLocal(touch.position);
    for (std::size_t d = 0; d < numberOfJs_; ++d) {
        if (isWithinReach(point, cellOf(d).centre(), cellOf(d).width / 2)) return select(d);
    }
}

void JStrip::select(std::size_t d) {
    view_.scrollTo(scrollPositionFor(d), {centringTime});
    // The bar belongs to the content, so it travels with its cell while the strip is still
    // scrolling.
    actionBar_ = view_.content().add<JActionBar>(
        context_, Point{cellOf(d).centre().x, cellOf(d).top}, [this, d] { listeners_.onDelete(d); },
        [this, d](JEdit edit) { listeners_.onEdit(d, edit); });
}

// On a screen 1080 wide, a cell centred at 840 asks for 840 - 540 = 300. One centred left of 540
// asks for a negative position.
Point JStrip::scrollPositionFor(std::size_t d) const {
    return {cellOf(d).centre().x - grid_.generalWidth() / 2, 0};
}

}  // namespace varuno::lists
