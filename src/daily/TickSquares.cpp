/*
 * Draws a square for each entry and reports which entry a touch means. The centres are kept in
 * objectGrid_ next to the drawn rows, because a touch on any square is measured against all of
 * them. No tick is changed here: the listener gets the number, and showTicks has the rows drawn
 * again from the data.
 */
#include "daily/TickSquares.h"

#include <cmath>
#include <limits>
#include <utility>

#include "common/Palette.h"
#include "platform/Image.h"
#include "platform/Shape.h"

namespace varuno::daily {
namespace {

constexpr Point markShift{20, -10};

}  // namespace

TickSquares::TickSquares(Group& list, const Context& context, const TickSquaresLook& look,
                         TickListener onTick)
    : View(list, context), look_(look), onTick_(std::move(onTick)), rows_(add<LazyRows>()) {}

void TickSquares::addSquare(Point centre, SerialNumber numero) {
    // Takes a copy, since a reference into the vector would dangle once it grows.
    const Square square = objectGrid_.emplace_back(Square{grid_.at(centre), numero});
    rows_.addRow(square.centre.y, [this, square](Group& row) { draw(row, square); });
}

void TickSquares::draw(Group& row, const Square& square) {
    // A side of 80 gives an outline of 10, which also serves as the corner radius.
    const double outline = grid_.y(look_.side * TickSquaresLook::shareOfTheSide);
    addRectangle(row,
                 {square.centre, grid_.square(look_.side), transparent, {palette::yellow, outline}, outline})
        .onTouch([this](const Touch& touch) { return onCircleTouch(touch); });

    // Read at each drawing, so a redraw shows the present state. A number without an entry keeps
    // an empty square.
    const DayLessonRecord* entry = myData_.workForToday.findEntry(square.numero);
    if (!entry || !entry->ticked.isTrue()) return;
    const Point at = square.centre + grid_.at(markShift);
    addImage(row, {"tick.png", {std::round(at.x), std::round(at.y)}, grid_.square(look_.markSide)});
}

bool TickSquares::onCircleTouch(const Touch& touch) const {
    // Only the start of a touch is reported, so moving or lifting the finger cannot tick again.
    if (touch.phase == Phase::Began) onTick_(nearestTo(toLocal(touch.position)));
    return true;
}

// The squares of short time slots overlap, and one touch must never tick two lessons.
std::optional<SerialNumber> TickSquares::nearestTo(Point point) const {
    const Size reach = grid_.size(look_.reach);
    std::optional<SerialNumber> nearest;
    double shortest = std::numeric_limits<double>::infinity();
    for (const Square& square : objectGrid_) {
        const Point apart = square.centre - point;
        // Both directions must be within reach; the distance then decides. With centres at heights
        // 100 and 140, a touch at 115 is 15 and 25 away and goes to the first. On a tie the square
        // added earlier wins.
        if (std::abs(apart.x) >= reach.width || std::abs(apart.y) >= reach.height) continue;
        if (const double distance = std::hypot(apart.x, apart.y); distance < shortest) {
            shortest = distance;
            nearest = square.numero;
        }
    }
    return nearest;
}

}  // namespace varuno::daily
