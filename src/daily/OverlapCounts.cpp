/*
 * Tallies the starts and ends at each minute and sums them once over the day, so that a query
 * reads totals instead of going through the periods again.
 */
#include "daily/OverlapCounts.h"

#include <algorithm>

namespace varuno::daily {

OverlapCounts::OverlapCounts(std::span<const Period> periods) {
    for (const auto [start, end] : periods) {
        ++starting_.at(start);
        ++ending_.at(end);
        if (start == end) ++withoutLength_.at(start);
    }
    for (int minute = 0, goingOn = 0; minute < minutesPerDay; ++minute) {
        running_[minute] = goingOn + starting_[minute];
        goingOn = running_[minute] - ending_[minute];
    }
}

int OverlapCounts::during(Period period) const {
    const auto [start, end] = period;
    // A period without length is in both tallies and would be taken off twice, so it is added back
    // once: alone at its minute it gives 1 - 1 - 1 + 1 = 0.
    if (start == end) return running_.at(start) - starting_[start] - ending_[start] + withoutLength_[start];
    // With 9:00 to 10:00 and 10:00 to 11:00, running_[600] is 2; less the one that starts there,
    // the first period gets 1.
    int most = std::max(running_.at(start) - ending_[start], running_.at(end) - starting_[end]);
    for (int minute = start + 1; minute < end; ++minute) most = std::max(most, running_[minute]);
    return most;
}

}  // namespace varuno::daily
