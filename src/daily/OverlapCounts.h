// How many of a day's periods run at the same time.
#pragma once

#include <array>
#include <span>

#include "daily/Period.h"

namespace varuno::daily {

class OverlapCounts {
public:
    explicit OverlapCounts(std::span<const Period> periods);

    // The most at any minute of a period, less those that only touch it at its own start or end.
    int during(Period period) const;

private:
    static constexpr int minutesPerDay = 24 * 60;
    using PerMinute = std::array<int, minutesPerDay>;

    PerMinute starting_{};
    PerMinute ending_{};
    PerMinute withoutLength_{};
    // Both ends included.
    PerMinute running_{};
};

}  // namespace varuno::daily
