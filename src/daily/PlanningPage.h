// The middle home page in one of its modes: a timetable or an editor, above the bottom bar.
#pragma once

#include "daily/PlanningBottomBar.h"
#include "daily/PlanningEditor.h"
#include "daily/Timetable.h"

namespace varuno::daily {

class PlanningPage : public View {
public:
    PlanningPage(Group& parent, const Context& context, PlanningMode mode, const ModeListener& onSwitch,
                 const TickListener& onTick);

    void showTicks();
    void relabel();

private:
    void drawEditor(Day day, const ModeListener& onSwitch);

    Handle<Timetable> timetable_;
    Handle<PlanningEditor> editor_;
    Handle<PlanningBottomBar> bottomBar_;
};

}  // namespace varuno::daily
