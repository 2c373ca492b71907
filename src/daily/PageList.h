// The grey scrolling list that fills a daily page, with what every such list has.
#pragma once

#include "common/Context.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"

namespace varuno::daily {

// Heights are in design units.
class PageList : public ScrollView {
public:
    PageList(Group& page, const Context& context, double height);

    // Behind all that the list holds. The list scrolls down to the surface's bottom.
    void laySwipeSurface(HomeScreen screen, double top, double bottom);

    // Only when that day's list has no topic.
    void writeEmptyText(Day day);
    void relabel();

private:
    const Context& context_;
    Phrase emptyPhrase_{""};
    Handle<Text> textNoLessonToRevise_;
};

}  // namespace varuno::daily
