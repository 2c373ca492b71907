// The first home page: today's lessons by topic, each with its tick square.
#pragma once

#include "daily/FirstLessonHint.h"
#include "daily/PageList.h"
#include "daily/TickSquares.h"

namespace varuno::daily {

class WorkOfTheDayPage : public View {
public:
    WorkOfTheDayPage(Group& parent, const Context& context, TickListener onTick);

    void showTicks() { squares_.showTicks(); }
    void relabel() { scrollView_.relabel(); }
    const Handle<FirstLessonHint>& firstLessonHint() const { return firstLessonHint_; }

private:
    void drawList();
    void drawHints();

    PageList& scrollView_;
    TickSquares& squares_;
    Handle<FirstLessonHint> firstLessonHint_;
};

}  // namespace varuno::daily
