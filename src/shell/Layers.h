// The screen from back to front. Each layer stands at the safe area's origin for the whole run, so nothing
// ever has to be raised above something else.
#pragma once

#include "platform/Group.h"

namespace varuno::shell {

struct Layers {
    Layers(Group& root, Point origin) : all(root.add(origin)) {}

    Group& all;
    Group& pages = all.add();
    Group& tabBar = all.add();
    Group& menuScreen = all.add();
    Group& titleBar = all.add();
    Group& sideMenu = all.add();
    Group& backArrow = all.add();
    // Windows, pickers, blockers and whatever else covers the title bar.
    Group& covers = all.add();
    Group& overlays = all.add();
};

}  // namespace varuno::shell
