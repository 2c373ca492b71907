/*
 * Builds the page for one mode, a timetable or an editor with the bottom bar, and leaves any
 * switch to the listener. Only one of timetable_ and editor_ is ever set, so code that uses them
 * tests the handle first.
 */
#include "daily/PlanningPage.h"

#include "common/Buttons.h"
#include "daily/Hints.h"
#include "store/DayColours.h"

namespace varuno::daily {
namespace {

constexpr Point backToViewAt{1000, 1730};

}  // namespace

PlanningPage::PlanningPage(Group& parent, const Context& context, PlanningMode mode,
                           const ModeListener& onSwitch, const TickListener& onTick)
    : View(parent, context) {
    syncTopicColours(myData_);
    if (mode.face == Face::Create) {
        drawEditor(mode.day, onSwitch);
    } else {
        timetable_ = add<Timetable>(context, mode.day, onTick);
    }
    bottomBar_ = add<PlanningBottomBar>(context, mode, onSwitch);
    if (timetable_ && mode.day == Day::Today) showTimetableHint(*this, context);
    if (editor_ && editor_->hasRows()) showEditorHint(*this, context);
}

void PlanningPage::showTicks() {
    if (timetable_) timetable_->showTicks();
}

void PlanningPage::relabel() {
    bottomBar_->relabel();
    if (editor_) editor_->relabel();
}

void PlanningPage::drawEditor(Day day, const ModeListener& onSwitch) {
    // Today's editor applies the rule to both days, tomorrow's only to its own. This and the save
    // precede the editor, which draws from the same data.
    if (day == Day::Today) repeatColourRule(myData_, Day::Today);
    repeatColourRule(myData_, Day::Tomorrow);
    shell_.save(dayListFiles);
    editor_ = add<PlanningEditor>(context_, day);
    // Captures the listener by value, as the reference need not last as long as the button.
    addBackButton(*this, context_, grid_.at(backToViewAt), [onSwitch, day] { onSwitch({day, Face::View}); });
}

}  // namespace varuno::daily
