// The app's buttons. Like every component in this folder they take content units, unless they say otherwise.
#pragma once

#include "common/Context.h"
#include "common/Palette.h"
#include "platform/Button.h"

namespace varuno {

struct FlatButtonLook {
    Phrase label{""};
    Point at{};
    Size size{};
    FontSize font = FontSize::size40;
    Colour colour = palette::yellow;
    // In design units; it has the button's colour and darkens while pressed.
    double outline = 15;
    double cornerRadius = 0;
};

// A coloured rectangle with a white label.
Button& addFlatButton(Group& parent, const Context& context, const FlatButtonLook& look, Action onRelease);

inline constexpr double roundOkRadius = 60;
Button& addRoundOk(Group& parent, const Context& context, Point at, Colour colour, Action onRelease);

// The round picture that leads one screen back.
Button& addBackButton(Group& parent, const Context& context, Point at, Action onRelease);

// In design units.
struct ModifyDeleteLook {
    Size button{180, 55};
    // Between the two buttons.
    double gap = 0;
    // Behind their seam.
    Size bar{180, 70};
    FontSize font = FontSize::size40;
    bool deleteOnTheLeft = false;
};

// Two buttons side by side around `seam`, in a group of their own.
Group& addModifyDeletePair(Group& parent, const Context& context, Point seam, const ModifyDeleteLook& look,
                           Action onModify, Action onDelete);

}  // namespace varuno
