/*
 * Rebuilds the pages that a PageSet names and keeps the new-lesson page's fields in step with
 * whether that page is covered. The covered flag is held here and not in the page, so it survives
 * a rebuild.
 */
#include "shell/HomePages.h"

namespace varuno::shell {

HomePages::HomePages(const Context& context, const Pager& pager)
    : context_(context),
      newLessonGroup_(pager.groupOf(HomePage::NewLesson)),
      daily_(context, pager.groupOf(HomePage::WorkOfTheDay), pager.groupOf(HomePage::Planning)) {}

void HomePages::rebuildHomePages(PageSet pages) {
    if (pages == PageSet::PlanningAfterATick) return daily_.rebuildPlanningAfterATick();
    // WorkAndPlanning keeps the new-lesson page as it is, with whatever was typed there.
    if (pages != PageSet::WorkAndPlanning) newLesson();
    if (pages == PageSet::NewLessonOnly) return;
    daily_.workOfTheDay();
    daily_.rebuildPlanningPage();
}

void HomePages::coverNewLessonPage() {
    newLessonPageIsCovered_ = true;
    if (newLessonPage_) newLessonPage_->removeFields();
}

void HomePages::uncoverNewLessonPage() {
    newLessonPageIsCovered_ = false;
    forTimer();
}

void HomePages::relabel() {
    daily_.relabel();
    newLessonPage_->relabel();
}

void HomePages::newLesson() {
    newLessonPage_.remove();
    newLessonPage_ =
        newLessonGroup_.add<newlesson::NewLessonPage>(context_, [this] { daily_.endFirstLessonHint(); });
    // Tied to the new page's lifetime, so a timer of a replaced page does not act on its
    // successor. The covered flag is read only when the timer fires.
    newLessonGroup_.timers().after(0ms, newLessonPage_->lifetime(), [this] { forTimer(); });
}

void HomePages::forTimer() {
    if (!newLessonPageIsCovered_) newLessonPage_->forTimer();
}

}  // namespace varuno::shell
