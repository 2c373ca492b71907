// A stretch of a day, and the share of the timetable's width that it is given.
#pragma once

namespace varuno::daily {

// In minutes since midnight, within the day and with start <= end.
struct Period {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    // Periods that only touch do not.
    bool overlaps(Period other) const { return start < other.end && other.start < end; }
};

// `span` columns from `column` on, of the band cut into `division`. A division of 0 stands for no box.
struct Placement {
    int division = 0;
    int column = 0;
    int span = 1;

    bool hasBox() const { return division > 0; }
    // In fractions of the band.
    double left() const { return static_cast<double>(column) / division; }
    double width() const { return static_cast<double>(span) / division; }
};

}  // namespace varuno::daily
