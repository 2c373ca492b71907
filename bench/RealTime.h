// Plays the phone in real time from a touch to what it waits for, and waits for the files rather than for a
// span of time.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

#include "store/json/Json.h"
#include "support/Phone.h"

namespace varuno::test {

using RealClock = std::chrono::steady_clock;

// Far beyond any answer, so that only a change that never comes stops the benchmark.
inline constexpr std::chrono::seconds longestWait{60};

inline double secondsSince(RealClock::time_point start) {
    return std::chrono::duration<double>(RealClock::now() - start).count();
}

inline void throwAfterTheLongestWait(RealClock::time_point start, const std::string& what) {
    if (RealClock::now() - start > longestWait)
        throw std::runtime_error(what + " in " + std::to_string(longestWait.count()) + " s");
}

// The virtual clock follows the real one, a turn of the loop each millisecond, so that the app's delays and
// tweens take their time as on the phone. Each turn fires what is due, then paints; `eachTurn` is given the
// seconds of the turn. Gives the seconds from `start` to the end of the frame painted on the turn after which
// `isDone` holds.
inline double secondsUntil(Phone& phone, RealClock::time_point start, const std::function<bool()>& isDone,
                           const std::function<void(double)>& eachTurn = {}) {
    for (auto last = start;;) {
        throwAfterTheLongestWait(start, "What was awaited never came");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto turnStart = RealClock::now();
        const auto step = std::chrono::duration_cast<Milliseconds>(turnStart - last);
        last += step;
        phone.wait(step);
        const bool done = isDone();
        Phone::paint();
        if (eachTurn) eachTurn(secondsSince(turnStart));
        if (done) return secondsSince(start);
    }
}

// The save runs free on its thread, and the next may wait for it: virtual time goes on a frame at a time
// until "work.json" holds the store as it stands.
inline void waitUntilSaved(Phone& phone) {
    const auto start = RealClock::now();
    while (phone.file("work.json") != toJson(phone.myData(), File::work)) {
        throwAfterTheLongestWait(start, "The change never reached the disk");
        phone.wait(framePeriod);
    }
}

}  // namespace varuno::test
