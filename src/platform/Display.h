// The measures of the screen, in content units.
#pragma once

#include "platform/Geometry.h"

namespace varuno {

struct Display {
    Size content{1080, 1920};
    // The part of the content that no notch or system bar covers.
    Box safeArea{0, 0, 1080, 1920};

    constexpr Box contentBox() const { return {0, 0, content.width, content.height}; }
};

}  // namespace varuno
