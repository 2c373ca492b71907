// The app's colours.
#pragma once

#include "platform/Colour.h"
#include "store/StoredColour.h"

namespace varuno {
namespace palette {

// rgb() takes channels from 0 to 255, while the braces further down take fractions from 0 to 1.
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour black = rgb(0, 0, 0);
inline constexpr Colour red = rgb(255, 0, 0);
inline constexpr Colour blue = rgb(50, 182, 255);
inline constexpr Colour yellow = rgb(254, 185, 15);
inline constexpr Colour background = rgb(241, 241, 241);
inline constexpr Colour lightGrey = rgb(211, 211, 211);
inline constexpr Colour hourGrey = rgb(121, 121, 121);
inline constexpr Colour dashOrange = rgb(255, 127, 0);
inline constexpr Colour titleBlue = rgb(15, 83, 254);
inline constexpr Colour menuBlue = rgb(147, 216, 255);
inline constexpr Colour pickerGrey{0.85, 0.85, 0.85};
inline constexpr Colour toastGrey = rgb(128, 128, 128);
inline constexpr Colour listOrange{1, 0.55, 0.2};
inline constexpr Colour listGreen = rgb(50, 205, 50);
inline constexpr Colour listBrown{0.5, 0.2, 0.1};
inline constexpr Colour darkBlue = rgb(0, 0, 139);
inline constexpr Colour captionGrey = rgb(220, 220, 220);

// The colours from here on are built from those above, which must stay declared first, as a
// constexpr value needs its operands already defined.
inline constexpr Colour windowBackdrop = lightGrey.withAlpha(0.5);
// About 0.78. The divisor has to be a double: 200 / 255 in whole numbers is 0. The same goes for
// the 3.0 in hintVeil.
inline constexpr Colour overlayVeil = black.withAlpha(200 / 255.0);
inline constexpr Colour pickerBorder = black.withAlpha(0.6);
inline constexpr Colour pickerMarker = white.withAlpha(0.5);
inline constexpr Colour hintVeil = black.withAlpha(2 / 3.0);

constexpr Colour pressed(Colour colour) {
    return colour.times(0.8);
}

}  // namespace palette

// The alpha is left at Colour's default.
inline Colour colourOf(ColourFractions colour) {
    return {colour.red, colour.green, colour.blue};
}

// Carries over the three channels alone, so a translucent colour such as windowBackdrop loses its
// alpha here.
inline ColourFractions fractionsOf(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

// A topic that has no colour yet is drawn in the title blue.
inline Colour colourOf(const StoredColour& topicColour) {
    // This can come back empty, so it is tested before it is read.
    const auto fractions = topicColour.fractions();
    return fractions ? colourOf(*fractions) : palette::titleBlue;
}

}  // namespace varuno
