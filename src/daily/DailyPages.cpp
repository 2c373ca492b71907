#include "daily/DailyPages.h"

#include "platform/ScrollView.h"
#include "platform/Shape.h"

namespace varuno::daily {
namespace {

void build(const Context& context, Group& page, HomeScreen screen) {
    page.clear();
    context.shell.checkStoredDate();
    ScrollView& list = addScrollView(page, {context.grid.safeArea()});
    context.shell.listenForSwipes(addRectangle(list.content(), context.grid.safeArea()), screen, &list);
}

}  // namespace

DailyPages::DailyPages(const Context& context, Group& workOfTheDayGroup, Group& todayViewGroup)
    : context_(context), workOfTheDayGroup_(workOfTheDayGroup), todayViewGroup_(todayViewGroup) {}

void DailyPages::workOfTheDay() {
    build(context_, workOfTheDayGroup_, HomeScreen::WorkOfTheDay);
}
void DailyPages::rebuildPlanningPage() {
    build(context_, todayViewGroup_, HomeScreen::TodayView);
}
void DailyPages::rebuildPlanningAfterATick() {}
void DailyPages::freezeArrow() {}
void DailyPages::endFirstLessonHint() {}
void DailyPages::relabel() {}

}  // namespace varuno::daily
