/*
 * Builds today's page: a scrolling list of topic boxes with a tick square for each entry drawn,
 * and the hints above it. The constructor brings the day's colours up to date and saves them
 * before it draws the list, and the hints come last so that they lie over it.
 */
#include "daily/WorkOfTheDayPage.h"

#include <algorithm>
#include <utility>

#include "common/TopicBoxes.h"
#include "daily/Hints.h"
#include "store/DayColours.h"

namespace varuno::daily {
namespace {

constexpr double squareX = 125;
constexpr TickSquaresLook squaresLook{.side = 80, .markSide = 100, .reach = {Grid::width, 40}};

}  // namespace

WorkOfTheDayPage::WorkOfTheDayPage(Group& parent, const Context& context, TickListener onTick)
    : View(parent, context),
      scrollView_(add<PageList>(context, Grid::height)),
      squares_(scrollView_.content().add<TickSquares>(context, squaresLook, std::move(onTick))) {
    // Has to come before drawList, which draws from the lists in myData_.
    refreshDayColours(myData_);
    shell_.save(dayListFiles);
    drawList();
    drawHints();
}

void WorkOfTheDayPage::drawList() {
    const double lastBoxBottom =
        drawTopicBoxes(scrollView_.content(), context_, myData_.workForToday.topic, {.day = Day::Today},
                       [this](const DayLessonRecord& entry, double y) {
                           squares_.addSquare({squareX, y}, entry.number);
                       });
    // The squares' group is older than the boxes just drawn and would stay behind them.
    squares_.toFront();

    // A short or empty list still gets a surface as high as the screen.
    const double bottom = std::max(lastBoxBottom, Grid::height);
    shell_.saveNumberOfPixelsBottom(grid_.y(bottom));
    scrollView_.laySwipeSurface(HomeScreen::WorkOfTheDay, 0, bottom);
    scrollView_.writeEmptyText(Day::Today);
}

// From back to front: the first-lesson text, the tick hint's veil, the first-lesson arrow, and the tick
// hint's words, so that the arrow's tail hides none of them.
void WorkOfTheDayPage::drawHints() {
    Group* firstLessonText = myData_.work.tuto1WFT.isTrue() ? &add() : nullptr;
    Group& tickHint = add();
    if (firstLessonText) firstLessonHint_ = add<FirstLessonHint>(context_, *firstLessonText);
    // The argument add() makes its group before the call, but after the arrow's, which puts the
    // words in front of it. An empty day leaves tickHint empty.
    if (!myData_.workForToday.topic.empty()) showTickHint(tickHint, context_, add());
}

}  // namespace varuno::daily
