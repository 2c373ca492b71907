// One-shot timers, repeating timers and tweens, each tied to a lifetime.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/Clock.h"
#include "platform/Lifetime.h"

namespace varuno {

using Action = std::function<void()>;

// Tweens step at 60 frames a second.
inline constexpr Milliseconds framePeriod = 16ms;

enum class Easing { Linear, InOutCubic, OutCubic };

struct Tween {
    Milliseconds duration = 500ms;
    Easing easing = Easing::Linear;
    Action onComplete{};
};

// To cancel a timer or a tween, end or renew its owner.
class Timers {
public:
    explicit Timers(Clock& clock) : clock_(clock) {}

    Milliseconds now() const { return clock_.now(); }

    // A delay of 0 ms runs the action just after the current event.
    void after(Milliseconds delay, const Lifetime& owner, Action action);
    void every(Milliseconds period, const Lifetime& owner, Action action);

    // Calls `step` at each frame with the eased progress, and last with exactly 1.
    void animate(Tween tween, const Lifetime& owner, std::function<void(double)> step);

    void runDue();

    // Forgets the timers whose owner is gone and asks the clock to wake for the next one.
    void rearm();

    std::size_t pendingCount() const { return pending_.size(); }

private:
    struct Timer {
        Lifetime::Watch owner;
        Action action;
    };

    struct Animation {
        Milliseconds start;
        Tween tween;
        Lifetime::Watch owner;
        std::function<void(double)> step;
    };

    void schedule(Milliseconds due, Timer timer);
    void repeat(Milliseconds period, const Timer& timer);
    void scheduleFrame(const Animation& animation);
    void drawFrame(const Animation& animation);

    Clock& clock_;
    // By due time, then by order of scheduling.
    std::map<std::pair<Milliseconds, std::uint64_t>, Timer> pending_;
    std::uint64_t scheduled_ = 0;
};

}  // namespace varuno
