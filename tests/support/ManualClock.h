// A clock whose time and date move only when a test says so.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/Clock.h"

namespace varuno::test {

class ManualClock final : public Clock {
public:
    explicit ManualClock(DateParts today) : today_(today) {}

    Milliseconds now() const override { return now_; }
    DateParts today() const override { return today_; }
    void wakeAt(std::optional<Milliseconds> time) override { alarm_ = time; }

    void setToday(DateParts today) { today_ = today; }
    // So that what runs beside the app keeps in step with time that does not pass.
    void beforeEachWake(std::function<void()> action) { beforeEachWake_ = std::move(action); }
    bool willWake() const { return alarm_.has_value(); }

    void advance(Milliseconds duration) {
        const Milliseconds end = now_ + duration;
        while (alarm_ && *alarm_ <= end) {
            now_ = std::max(now_, *std::exchange(alarm_, std::nullopt));
            if (beforeEachWake_) beforeEachWake_();
            wake();
        }
        now_ = end;
    }

private:
    DateParts today_;
    Milliseconds now_{1000};
    std::optional<Milliseconds> alarm_;
    std::function<void()> beforeEachWake_;
};

}  // namespace varuno::test
