// The one source of time and of today's date; tests put their own in its place.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/DateParts.h"

namespace varuno {

using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

class Clock {
public:
    virtual ~Clock() = default;

    // Since some fixed moment; never goes back.
    virtual Milliseconds now() const = 0;

    // The device's local date.
    virtual DateParts today() const = 0;

    // Asks for one wake-up, in place of the one asked for before; no time asks for none.
    virtual void wakeAt(std::optional<Milliseconds> time) = 0;

    void onWake(std::function<void()> listener) { wakeListener_ = std::move(listener); }

protected:
    void wake() const {
        if (wakeListener_) wakeListener_();
    }

private:
    std::function<void()> wakeListener_;
};

// "Monday" to "Sunday". A day beyond its month's end counts on into the next month.
std::string_view englishWeekday(DateParts date);

}  // namespace varuno
