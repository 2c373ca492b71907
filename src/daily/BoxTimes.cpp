#include "daily/BoxTimes.h"

namespace varuno::daily {
namespace {

// From the top of a tall box to the middle of its start, and from the middle of its end to its bottom.
constexpr double lineInset = 25;

}  // namespace

// A short box has no room for the start above the end; a shorter one none for a whole line in it either,
// so it tells at least when the slot begins.
PlacedTimes placeTimes(const TimesRoom& room) {
    if (room.boxHeight - 2 * lineInset >= room.lineHeight)
        return {TimesForm::TwoLines, lineInset, room.boxHeight - lineInset};
    const double middle = room.boxHeight / 2;
    if (room.boxHeight >= room.lineHeight && room.oneLineWidth <= room.oneLineRoom)
        return {TimesForm::OneLine, middle};
    return {TimesForm::StartAlone, middle};
}

}  // namespace varuno::daily
