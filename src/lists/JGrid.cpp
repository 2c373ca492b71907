/*
 * Keeps the typed Js in a vector and draws them as rows of square cells in a scrolling view. A
 * touch that ends on a cell opens a modify and delete pair for it, and modifying puts a field over
 * the cell. Cells are known by their index in newJs_, so the pair goes away whenever an index
 * could change its meaning. While the field is open the view is locked and touches are ignored.
 */
#include "lists/JGrid.h"

#include <algorithm>
#include <utility>

#include "common/Buttons.h"
#include "common/Fitting.h"
#include "lists/Reach.h"
#include "lists/Refusals.h"

namespace varuno::lists {
namespace {

constexpr Box frame{30, 275, 1020, 600};
constexpr Size scrollMargin{0, 10};
constexpr Point firstCellTopLeft{15, 50};
constexpr double rowsRightLimit = 920;

// In units of the height, so that the cells stay square.
constexpr double cellSide = 150;
constexpr double edgeThickness = 10;
constexpr double widestValue = 140;
constexpr double touchReach = 70;

constexpr ModifyDeleteLook pairLook{
    .button = {170, 50}, .gap = 10, .bar = {170, 50}, .font = FontSize::size30, .deleteOnTheLeft = true};
constexpr double pairRise = 90;
// Any further left, the grid's edge would cut the Delete button.
constexpr double leftmostSeamX = 185;
constexpr double okDistance = 200;

// The cast drops a part of a column: with equal scales both ways, (920 - 15) / 150 = 6.03 gives 6.
// The minimum of 1 keeps centreOf from dividing by zero.
std::size_t cellsPerRow(const Grid& grid) {
    const double fitting = grid.x(rowsRightLimit - firstCellTopLeft.x) / grid.y(cellSide);
    return static_cast<std::size_t>(std::max(1.0, fitting));
}

}  // namespace

JGrid::JGrid(Group& parent, const Context& context, Listeners listeners)
    : View(parent, context),
      listeners_(std::move(listeners)),
      cellsPerRow_(cellsPerRow(grid_)),
      view_(addScrollView(*this, {.frame = grid_.box(frame), .margin = grid_.size(scrollMargin)})),
      cells_(view_.content().add()) {
    view_.onScrollTouch([this](const Touch& touch) { onNewJTouch(touch); });
}

bool JGrid::append(std::string_view typed) {
    const JOutcome outcome = appendJ(newJs_, typed);
    warnIfRefused(context_, outcome, texts::additionRefusals);
    if (outcome != JOutcome::Accepted) return false;
    pair_.remove();
    // An accepted J stands last and moves no other cell, so drawing that one is enough.
    drawCell(newJs_.size() - 1);
    return true;
}

// With six cells per row, cell 7 is in row 1, column 1, and its centre lies 1.5 * 150 = 225 height
// units right of and below the first corner.
Point JGrid::centreOf(std::size_t cell) const {
    const std::size_t row = cell / cellsPerRow_;
    const Point inCells{static_cast<double>(cell % cellsPerRow_) + 0.5, static_cast<double>(row) + 0.5};
    return grid_.at(firstCellTopLeft) + inCells * grid_.y(cellSide);
}

void JGrid::drawCells() {
    cells_.clear();
    for (std::size_t cell = 0; cell < newJs_.size(); ++cell) drawCell(cell);
}

void JGrid::drawCell(std::size_t cell) {
    const Point centre = centreOf(cell);
    addRectangle(cells_,
                 {centre, grid_.square(cellSide), transparent, {palette::blue, grid_.y(edgeThickness)}});
    shrinkToWidth(addText(cells_, {newJs_[cell].text(), centre, font(FontSize::size80), palette::yellow}),
                  grid_.y(widestValue));
}

void JGrid::onNewJTouch(const Touch& touch) {
    // Until the editor closes its OK holds a cell index, so no other cell may be selected or
    // deleted meanwhile.
    if (touch.phase != Phase::Ended || modifyOpened()) return;
    pair_.remove();
    const Point point = cells_.toLocal(touch.position);
    for (std::size_t cell = 0; cell < newJs_.size(); ++cell) {
        if (isWithinReach(point, centreOf(cell), grid_.y(touchReach))) return select(cell);
    }
}

void JGrid::select(std::size_t cell) {
    const Point centre = centreOf(cell);
    // With equal scales a first-column centre at 90 moves to 185, while the second column's 240
    // stays as it is.
    const Point seam{std::max(centre.x, grid_.x(leftmostSeamX)), centre.y - grid_.y(pairRise)};
    pair_ = addModifyDeletePair(
        view_.content(), context_, seam, pairLook, [this, cell] { modifyNewJButtonFunction(cell); },
        [this, cell] { deleteButtonFunction(cell); });
}

// Erasing shifts the later Js down by one, so the pair with its old index is removed and the cells
// are drawn anew.
void JGrid::deleteButtonFunction(std::size_t cell) {
    newJs_.erase(newJs_.begin() + static_cast<std::ptrdiff_t>(cell));
    pair_.remove();
    drawCells();
}

void JGrid::modifyNewJButtonFunction(std::size_t cell) {
    pair_.remove();
    view_.setLocked(true);
    scrollIntoView(cell);
    // modifyOpened() is still false while this listener runs, as cellEditor_ is assigned below.
    listeners_.onEditorOpened();
    const Point centre = centreOf(cell);
    cellEditor_ = view_.content().add<JField>(
        context_, JFieldLook{.cellCentre = centre, .okAt = okBeside(centre), .text = newJs_[cell].text()},
        [this, cell] { okNewJButtonFunction(cell); });
}

// The grid is locked while a cell is edited, and it does not clip the native field.
void JGrid::scrollIntoView(std::size_t cell) {
    // Scrolls no further than needed. A cell whose box spans 645 to 805 allows positions from 205
    // to 645, so a view at 0 moves to 205 and one at 300 stays. The box is 160 high in a frame of
    // 600, which keeps the lower limit below the upper one, as std::clamp requires.
    const Box box = Box::around(centreOf(cell), grid_.square(cellSide + edgeThickness));
    view_.scrollTo({0, std::clamp(view_.scrollPosition().y, box.bottom() - grid_.y(frame.height), box.top)});
}

// On the right, unless the grid's edge would cut it there.
Point JGrid::okBeside(Point cellCentre) const {
    const Point step = grid_.at(okDistance, 0);
    // With six columns and equal scales, the last centre is at 840. An OK at 1040 would pass the
    // frame's 1020, so it goes to 640.
    const bool fits = (cellCentre + step).x + grid_.y(roundOkRadius) <= grid_.x(frame.width);
    return fits ? cellCentre + step : cellCentre - step;
}

void JGrid::okNewJButtonFunction(std::size_t cell) {
    // The typed text is read before the field is removed. The editor closes whether or not the
    // value is accepted.
    warnIfRefused(context_, modifyJ(newJs_, cell, cellEditor_->typed()), texts::cellRefusals);
    cellEditor_.remove();
    view_.setLocked(false);
    drawCells();
    listeners_.onEditorClosed();
}

}  // namespace varuno::lists
