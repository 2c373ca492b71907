/*
 * Keeps groups only for the rows near the screen: after each event the near box is worked out
 * again, and if it has moved up or down, rows that entered it are drawn and those that left it are
 * removed.
 */
#include "platform/LazyRows.h"

#include <utility>

#include "platform/Stage.h"

namespace varuno {
namespace {

// No row reaches further from its y than this share of the screen's height.
constexpr double reach = 0.1;

}  // namespace

LazyRows::LazyRows(Group& parent) : Group(parent), near_(nearTheScreen()) {
    stage().afterEachEvent(lifetime(), [this] { followTheScreen(); });
}

void LazyRows::addRow(double y, Drawing drawing) {
    update(rows_.emplace_back(Row{y, std::move(drawing)}));
}

void LazyRows::drawAgain() {
    clear();
    for (Row& row : rows_) update(row);
}

Box LazyRows::nearTheScreen() const {
    const Box screen = stage().display().contentBox();
    // With the group moved up by 500 and a screen 1920 high, this spans a y of 308 to 2612.
    return screen.movedBy(toLocal({})).grownBy(reach * screen.height);
}

void LazyRows::followTheScreen() {
    const Box before = std::exchange(near_, nearTheScreen());
    if (near_.top == before.top) return;
    for (Row& row : rows_) update(row);
}

void LazyRows::update(Row& row) {
    if (row.y < near_.top || row.y > near_.bottom()) return row.drawn.remove();
    // The handle empties when its group is removed, so after clear() the row is drawn anew.
    if (row.drawn) return;
    Group& group = add();
    row.drawn = group;
    row.drawing(group);
}

}  // namespace varuno
