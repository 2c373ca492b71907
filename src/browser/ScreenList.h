// The list that fills a screen of this folder and scrolls beneath the title bar.
#pragma once

#include "common/Grid.h"
#include "common/Palette.h"
#include "platform/ScrollView.h"

namespace varuno::browser {

// In design units. The back button stays in place over the list.
inline constexpr Point backButtonAt{540, 1850};
inline constexpr Size usualListMargin{0, 50};

// The margin, in design units, is the room left after the content.
inline ScrollView& addScreenList(Group& screen, const Grid& grid, Size margin = usualListMargin,
                                 Scrolls scrolls = Scrolls::Vertically) {
    return addScrollView(screen, {grid.safeArea(), scrolls, palette::background, grid.size(margin)});
}

}  // namespace varuno::browser
