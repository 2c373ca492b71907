// The first two home pages, the work of the day and the planning, which keep each other in step.
#pragma once

#include "common/Context.h"

namespace varuno::daily {

class DailyPages {
public:
    // The two groups are the pager's: they stay for the whole run, and each build replaces what they hold.
    DailyPages(const Context& context, Group& workOfTheDayGroup, Group& todayViewGroup);

    void workOfTheDay();
    // In its current mode, which at first is today's timetable.
    void rebuildPlanningPage();
    // Only while it shows tomorrow.
    void rebuildPlanningAfterATick();

    // The side menu has opened: the first-use arrow stays in view and stops blinking.
    void freezeArrow();
    void endFirstLessonHint();

    // After a change of language.
    void relabel();

private:
    const Context& context_;
    Group& workOfTheDayGroup_;
    Group& todayViewGroup_;
};

}  // namespace varuno::daily
