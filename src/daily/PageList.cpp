/*
 * A scrolling list for a daily page, with a surface that listens for swipes and a text for a day
 * without topics. The text's phrase is remembered, so that relabel() can write it again in another
 * language.
 */
#include "daily/PageList.h"

#include "common/Fitting.h"
#include "common/Palette.h"
#include "daily/Texts.h"
#include "platform/Shape.h"

namespace varuno::daily {
namespace {

constexpr Point emptyTextAt{540, 960};
constexpr double emptyTextWidth = 1050;

}  // namespace

PageList::PageList(Group& page, const Context& context, double height)
    : ScrollView(page,
                 {context.grid.box({0, 0, Grid::width, height}), Scrolls::Vertically, palette::background}),
      context_(context) {}

void PageList::laySwipeSurface(HomeScreen screen, double top, double bottom) {
    Shape& swipeScrollRectangle =
        addRectangle(content(), context_.grid.box({0, top, Grid::width, bottom - top}));
    // Sent behind the rest of the content, so that it does not cover what was added before it.
    swipeScrollRectangle.toBack();
    context_.shell.listenForSwipes(swipeScrollRectangle, screen, this);
}

void PageList::writeEmptyText(Day day) {
    // With topics there is no text, and its handle stays empty; relabel() relies on that.
    if (!context_.myData.workFor(day).topic.empty()) return;
    emptyPhrase_ = day == Day::Today ? texts::noLessonToday : texts::noLessonTomorrow;
    textNoLessonToRevise_ = addText(content(), {context_.say(emptyPhrase_), context_.grid.at(emptyTextAt),
                                                context_.font(FontSize::size70), palette::blue});
    shrinkToWidth(*textNoLessonToRevise_, context_.grid.x(emptyTextWidth));
}

void PageList::relabel() {
    if (textNoLessonToRevise_) textNoLessonToRevise_->setText(context_.say(emptyPhrase_));
}

}  // namespace varuno::daily
