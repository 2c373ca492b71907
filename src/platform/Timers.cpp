/*
 * Keeps pending actions sorted by due time, then by order of scheduling, and has the clock wake
 * for the first. Repeating timers and tweens are one-shot timers that schedule their own
 * successor. An action whose owner has ended is dropped, on rearming or when its turn comes.
 */
#include "platform/Timers.h"

#include <algorithm>
#include <cmath>

namespace varuno {
namespace {

double eased(Easing easing, double t) {
    switch (easing) {
        case Easing::InOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3);
        case Easing::OutCubic: return 1 - std::pow(1 - t, 3);
        case Easing::Linear: break;
    }
    return t;
}

}  // namespace

void Timers::after(Milliseconds delay, const Lifetime& owner, Action action) {
    schedule(now() + delay, {owner.watch(), std::move(action)});
}

void Timers::every(Milliseconds period, const Lifetime& owner, Action action) {
    repeat(period, {owner.watch(), std::move(action)});
}

void Timers::animate(Tween tween, const Lifetime& owner, std::function<void(double)> step) {
    scheduleFrame({now(), std::move(tween), owner.watch(), std::move(step)});
}

void Timers::runDue() {
    // What these timers schedule waits for the next turn, so the screen is painted in between.
    const auto scheduledBefore = scheduled_;
    const auto time = now();
    while (!pending_.empty()) {
        const auto [due, order] = pending_.begin()->first;
        if (due > time || order >= scheduledBefore) break;
        // Leaves the map before it runs, as its action may schedule or rearm and so change the
        // map.
        const Timer timer = std::move(pending_.extract(pending_.begin()).mapped());
        if (!timer.owner.expired()) timer.action();
    }
}

void Timers::rearm() {
    std::erase_if(pending_, [](const auto& entry) { return entry.second.owner.expired(); });
    clock_.wakeAt(pending_.empty() ? std::nullopt : std::optional{pending_.begin()->first.first});
}

void Timers::schedule(Milliseconds due, Timer timer) {
    pending_.emplace(std::pair{due, scheduled_++}, std::move(timer));
    rearm();
}

void Timers::repeat(Milliseconds period, const Timer& timer) {
    const auto tick = [this, period, timer] {
        // The next period counts from this run, not from the due time, so missed turns are not
        // made up.
        repeat(period, timer);
        timer.action();
    };
    schedule(now() + period, {timer.owner, tick});
}

void Timers::scheduleFrame(const Animation& animation) {
    // All tweens share the same frame times, so together they cost one repaint per frame.
    const auto nextFrame = (now() / framePeriod + 1) * framePeriod;
    const auto end = animation.start + animation.tween.duration;
    // The last step need not wait for a frame: at 35 ms the next frame is 48 ms, but a tween
    // ending at 40 ms finishes then.
    schedule(std::min(nextFrame, end), {animation.owner, [this, animation] { drawFrame(animation); }});
}

void Timers::drawFrame(const Animation& animation) {
    const std::chrono::duration<double, std::milli> elapsed = now() - animation.start;
    // A duration of 0 fails this test, so it never divides and goes straight to the last step.
    if (elapsed < animation.tween.duration) {
        animation.step(eased(animation.tween.easing, elapsed / animation.tween.duration));
        scheduleFrame(animation);
        return;
    }
    animation.step(1);
    // The last step may itself have ended the owner.
    if (animation.tween.onComplete && !animation.owner.expired()) animation.tween.onComplete();
}

}  // namespace varuno
