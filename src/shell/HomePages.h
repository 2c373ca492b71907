// Builds the three home pages into the pager, and builds them again after a change.
#pragma once

#include "daily/DailyPages.h"
#include "newlesson/NewLessonPage.h"
#include "shell/Pager.h"

namespace varuno::shell {

class HomePages {
public:
    HomePages(const Context& context, const Pager& pager);

    void rebuildHomePages(PageSet pages);

    // Native fields lie above everything drawn, so the new-lesson page has none while it is covered.
    void coverNewLessonPage();
    void uncoverNewLessonPage();

    void freezeArrow() { daily_.freezeArrow(); }
    void relabel();

private:
    void newLesson();
    void forTimer();

    const Context& context_;
    Group& newLessonGroup_;
    daily::DailyPages daily_;
    Handle<newlesson::NewLessonPage> newLessonPage_;
    bool newLessonPageIsCovered_ = false;
};

}  // namespace varuno::shell
