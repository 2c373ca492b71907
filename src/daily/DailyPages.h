// The first two home pages, the work of the day and the planning, which keep each other in step.
#pragma once

#include <optional>

#include "common/Context.h"
#include "daily/PlanningMode.h"

namespace varuno::daily {

class PlanningPage;
class WorkOfTheDayPage;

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
    bool clearForABuild(Group& page) const;
    void showPlanning(PlanningMode mode);
    void tick(std::optional<SerialNumber> number);

    const Context& context_;
    Group& workOfTheDayGroup_;
    Group& todayViewGroup_;
    // Empty while the rollover is pending.
    Handle<WorkOfTheDayPage> workOfTheDayPage_;
    Handle<PlanningPage> planningPage_;
    PlanningMode planning_;
};

}  // namespace varuno::daily
