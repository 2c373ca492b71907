// The blue bar at the top with its title, and the bars over the safe area's insets.
#pragma once

#include "common/View.h"
#include "platform/Text.h"

namespace varuno::shell {

class TitleBar : public View {
public:
    // In design units.
    static constexpr double height = 150;
    // Of the menu button, and of the back arrow in its place.
    static constexpr Point buttonAt{65, 75};

    TitleBar(Group& parent, const Context& context);

    void setTitle(const Phrase& title) { topText_.setText(say(title)); }

private:
    Text& topText_;
};

// Only on a display whose safe area starts below its top, where the status bar then shows through.
void drawSafeAreaBars(Group& parent, const Grid& grid);

}  // namespace varuno::shell
