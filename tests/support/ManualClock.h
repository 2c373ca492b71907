// A clock whose time and date move only when a test says so.
#pragma once

#include <algorithm>

#include "platform/Clock.h"

namespace varuno::test {

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateParts today) : today_(today) {}

    Milliseconds now() const override { return now_; }
    DateParts today() const override { return today_; }
    void wakeAt(std::optional<Milliseconds> time) override { alarm_ = time; }

    void setToday(DateParts today) { today_ = today; }
    bool willWake() const { return alarm_.has_value(); }

    void advance(Milliseconds duration) {
        const Milliseconds end = now_ + duration;
        while (alarm_ && *alarm_ <= end) {
            now_ = std::max(now_, *std::exchange(alarm_, std::nullopt));
            wake();
        }
        now_ = end;
    }

private:
    DateParts today_;
    Milliseconds now_{1000};
    std::optional<Milliseconds> alarm_;
};

}  // namespace varuno::test
