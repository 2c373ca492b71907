// Where the start and end times stand in a box of the timetable, so that neither covers the other.
#pragma once

namespace varuno::daily {

// In design units.
struct TimesRoom {
    double boxHeight = 0;
    // Of the digits as drawn, which need less than their line: the line's leading is empty.
    double digitsHeight = 0;
    // Of the start and end written on one line, and the widest such line the box has room for while its name
    // keeps all its words beside it.
    double oneLineWidth = 0;
    double oneLineRoom = 0;
};

enum class TimesForm {
    // The start at the top, the end at the bottom.
    TwoLines,
    // "13:00 - 13:20", in the middle.
    OneLine,
    // The start alone, in the middle.
    StartAlone,
};

struct PlacedTimes {
    TimesForm form = TimesForm::TwoLines;
    // The middles of the lines, from the box's top; the second only in two lines.
    double firstY = 0;
    double secondY = 0;
};

PlacedTimes placeTimes(const TimesRoom& room);

}  // namespace varuno::daily
