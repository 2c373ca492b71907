// The device's real clock.
#pragma once

#include <QDate>
#include <QTimer>
#include <algorithm>

#include "platform/Clock.h"

namespace varuno {

class SystemClock final : public Clock {
public:
    SystemClock() {
        alarm_.setSingleShot(true);
        alarm_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&alarm_, &QTimer::timeout, [this] { wake(); });
    }

    // Counts on steadily when the system's date or time is set, unlike today(). Only differences
    // between two readings mean anything.
    Milliseconds now() const override {
        return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
    }

    DateParts today() const override {
        const QDate date = QDate::currentDate();
        return {date.day(), date.month(), date.year()};
    }

    void wakeAt(std::optional<Milliseconds> time) override {
        if (!time) return alarm_.stop();
        // One timer serves every request, so a new time replaces the last. A time already past,
        // 4800 when it is 5000, gives 0 ms rather than -200, and wakes from the event loop.
        alarm_.start(std::max(0ms, *time - now()));
    }

private:
    QTimer alarm_;
};

}  // namespace varuno
