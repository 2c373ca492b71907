#include "daily/BoxTimes.h"

namespace varuno::daily {
namespace {

// From the top of a tall box to the middle of its start, and from the middle of its end to its bottom.
constexpr double lineInset = 25;
// Digits nearer to each other than this share of their height read as one block, though they do not touch.
constexpr double easyGapShare = 1.0 / 8;

}  // namespace

// The start stands above the end where their digits stand well apart. Where they would come close, both go
// on one line if that leaves the name its words, or else the start stands above the end all the same while
// their digits do not touch. A box too low even for that tells at least when the slot begins.
PlacedTimes placeTimes(const TimesRoom& room) {
    const double gap = room.boxHeight - 2 * lineInset - room.digitsHeight;
    const PlacedTimes twoLines{TimesForm::TwoLines, lineInset, room.boxHeight - lineInset};
    if (gap >= easyGapShare * room.digitsHeight) return twoLines;
    const double middle = room.boxHeight / 2;
    if (room.boxHeight >= room.digitsHeight && room.oneLineWidth <= room.oneLineRoom)
        return {TimesForm::OneLine, middle};
    if (gap > 0) return twoLines;
    return {TimesForm::StartAlone, middle};
}

}  // namespace varuno::daily
