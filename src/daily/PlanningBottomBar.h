// The planning page's Today, Tomorrow and Add time buttons.
#pragma once

#include "common/View.h"
#include "daily/PlanningMode.h"
#include "platform/Button.h"

namespace varuno::daily {

// The mode is fixed at construction, and with it which key is red and which keys respond. Another
// mode therefore needs a new bar; the handles are kept so that relabel can reach the labels.
class PlanningBottomBar : public View {
public:
    PlanningBottomBar(Group& page, const Context& context, PlanningMode mode, ModeListener onSwitch);

    void relabel();

private:
    struct Key;

    Button& addKey(const Key& key, FontSize size, PlanningMode target);
    FontSize addTimeFont(FontSize inEnglish) const;

    PlanningMode mode_;
    ModeListener onSwitch_;
    Handle<Button> todayButton_;
    Handle<Button> tomorrowButton_;
    Handle<Button> addTimeButton_;
};

}  // namespace varuno::daily
