/*
 * Builds the work of the day and the planning into two lasting groups, each build first emptying
 * its group and having the stored date checked. A tick on either page ends in tick(), which
 * changes the data, saves it and has both pages show it. A build can be put off and leave a group
 * empty, so the page handles are tested before use.
 */
#include "daily/DailyPages.h"

#include "daily/PlanningPage.h"
#include "daily/WorkOfTheDayPage.h"
#include "store/DayEntries.h"

namespace varuno::daily {
namespace {

// From this count on, only the user's own press builds an editor.
constexpr SerialNumber editorRebuildLimit = 40;

}  // namespace

DailyPages::DailyPages(const Context& context, Group& workOfTheDayGroup, Group& todayViewGroup)
    : context_(context), workOfTheDayGroup_(workOfTheDayGroup), todayViewGroup_(todayViewGroup) {}

void DailyPages::workOfTheDay() {
    if (!clearForABuild(workOfTheDayGroup_)) return;
    workOfTheDayPage_ =
        workOfTheDayGroup_.add<WorkOfTheDayPage>(context_, [this](std::optional<SerialNumber> number) {
            // The tick is stored before the refresh, so that what is rebuilt reads the new state.
            // Ticks made on the planning page ask for no such refresh.
            tick(number);
            context_.shell.refreshAfterChange(PageSet::PlanningAfterATick);
        });
}

void DailyPages::rebuildPlanningPage() {
    const bool isTooLong =
        context_.myData.workFor(planning_.day).numberOfLessonsToRevise >= editorRebuildLimit;
    // With 39 lessons the editor is built again; with 40, today's timetable takes its place, even
    // if the editor was on tomorrow. showPlanning() stores that choice, so later rebuilds keep to
    // the timetable until another mode is chosen.
    showPlanning(planning_.face == Face::Create && isTooLong ? PlanningMode{Day::Today, Face::View}
                                                             : planning_);
}

void DailyPages::rebuildPlanningAfterATick() {
    if (planning_.day == Day::Tomorrow) rebuildPlanningPage();
}

void DailyPages::freezeArrow() {
    if (workOfTheDayPage_ && workOfTheDayPage_->firstLessonHint())
        workOfTheDayPage_->firstLessonHint()->freeze();
}

void DailyPages::endFirstLessonHint() {
    if (workOfTheDayPage_ && workOfTheDayPage_->firstLessonHint())
        workOfTheDayPage_->firstLessonHint()->end();
}

void DailyPages::relabel() {
    if (workOfTheDayPage_) workOfTheDayPage_->relabel();
    if (planningPage_) planningPage_->relabel();
}

// False when the page is to stay empty until the rollover rebuilds it.
bool DailyPages::clearForABuild(Group& page) const {
    // isUpdating() is asked after the check, so that an update begun by the check already stops
    // this build.
    page.clear();
    context_.shell.checkStoredDate();
    return !context_.shell.isUpdating();
}

void DailyPages::showPlanning(PlanningMode mode) {
    // Stored ahead of the guard: if the build is put off, the next rebuildPlanningPage() still
    // opens the mode that was asked for.
    planning_ = mode;
    if (!clearForABuild(todayViewGroup_)) return;
    planningPage_ = todayViewGroup_.add<PlanningPage>(
        context_, mode, [this](PlanningMode next) { showPlanning(next); },
        [this](std::optional<SerialNumber> number) { tick(number); });
}

// No date guard comes first: after midnight a tick still counts for the day on show.
void DailyPages::tick(std::optional<SerialNumber> number) {
    // Without a number no tick is toggled, but the lists are still saved and both pages still show
    // their ticks anew.
    if (number) toggleTick(context_.myData, *number);
    context_.shell.save(dayListFiles);
    if (workOfTheDayPage_) workOfTheDayPage_->showTicks();
    if (planningPage_) planningPage_->showTicks();
}

}  // namespace varuno::daily
