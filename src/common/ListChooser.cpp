/*
 * Draws the framed table and turns the start of a touch into a list's number. The x is judged on
 * the fixed screen and the y within the scrolled table; a touch outside the bands is dropped.
 */
#include "common/ListChooser.h"

#include <utility>

#include "common/Frames.h"
#include "platform/ScrollView.h"

namespace varuno {
namespace {

constexpr Point tableTopLeft{10, 10};
constexpr double roomRight = 5;
constexpr double bandHeight = 120;
// Fixed on the screen, over the tick column of a table that is not scrolled sideways.
constexpr double bandLeft = 100;
constexpr double bandRight = 250;

}  // namespace

ListChooser::ListChooser(Group& parent, const Context& context, const ListChooserLook& look,
                         Listener onChoose)
    : View(parent, context), look_(look), numberOfLists_(myData_.listOfJs.size()) {
    addFrame(*this, grid_, grid_.box(look.frame));
    ScrollView& view = addScrollView(*this, {grid_.box(look.view), Scrolls::BothWays, palette::white,
                                             grid_.size({roomRight, look.roomBelow}), true});
    table_ = view.content().add<ListTable>(
        context, myData_.listOfJs,
        ListTableLook{.topLeft = grid_.at(tableTopLeft), .nameWidth = look.nameWidth, .tickColumn = true});
    view.onScrollTouch([this, chosen = std::move(onChoose)](const Touch& touch) {
        if (touch.phase != Phase::Began) return;
        if (const auto list = listAt(touch.position)) chosen(*list);
    });
}

std::optional<std::size_t> ListChooser::listAt(Point onScreen) const {
    // In a safe area of 1080 by 2400, a touch 120 from the left is at 120 in width units, inside
    // the band, but at 120 / 1.25 = 96 in height units, outside it.
    const double x = (onScreen - grid_.origin()).x / (look_.bandInHeightUnits ? grid_.y(1) : grid_.x(1));
    if (x <= bandLeft || x >= bandRight) return std::nullopt;
    const double y = table_->toLocal(onScreen).y;
    for (std::size_t list = 0; list < numberOfLists_; ++list) {
        // With a reach of 50, a row takes touches from 50 above its middle to 70 below. Rows stand
        // 150 apart, so these bands do not overlap, and the 30 units between them choose nothing.
        const double top = table_->rowY(list) - grid_.y(look_.reachAbove);
        if (y > top && y < top + grid_.y(bandHeight)) return list;
    }
    return std::nullopt;
}

}  // namespace varuno
