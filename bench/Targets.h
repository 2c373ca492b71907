// Prints each figure beside what it is held to.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace varuno {

// A step does its own preparation and gives the seconds that count, usually through secondsOf().
double secondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

inline std::string limitText(double limit) {
    std::ostringstream text;
    text << std::setprecision(6) << limit;
    return text.str();
}

// `ending` follows the limit, to say what it is made of.
inline void labelWithTarget(benchmark::State& state, double figure, double limit, const std::string& unit,
                            const std::string& ending = "") {
    std::ostringstream label;
    label << (figure <= limit ? "ok: " : "MISSED: ") << std::fixed << std::setprecision(2) << figure << unit
          << ", at most " << limitText(limit) << ending;
    state.SetLabel(label.str());
}

// A figure that cannot be measured, as when what it waits for never comes, says so beside its target, and
// the run goes on to the next.
inline void measureOrSay(benchmark::State& state, const std::string& target, auto measure) {
    try {
        measure();
    } catch (const std::exception& error) {
        state.SkipWithError(("not measured, at most " + target + ": " + error.what()).c_str());
    }
}

inline void holdToMilliseconds(benchmark::State& state, double limit, auto step) {
    measureOrSay(state, limitText(limit) + " ms", [&] {
        std::vector<double> times;
        for (auto _ : state) state.SetIterationTime(times.emplace_back(step()));
        labelWithTarget(state, median(times) * 1000, limit, " ms");
    });
}

// For a bound on every case: the largest of the iterations.
inline void holdEveryCaseToMilliseconds(benchmark::State& state, double limit, auto step) {
    measureOrSay(state, limitText(limit) + " ms", [&] {
        std::vector<double> times;
        for (auto _ : state) state.SetIterationTime(times.emplace_back(step()));
        labelWithTarget(state, std::ranges::max(times) * 1000, limit,
                        " ms, the largest of " + std::to_string(times.size()));
    });
}

// The step and its floor take turns, and each round gives its own ratio, so that the load of one moment
// slows both alike: the median of the rounds' ratios, with the smallest and the largest.
inline void holdToRatio(benchmark::State& state, double limit, const std::string& floorName, auto step,
                        auto floor) {
    measureOrSay(state, limitText(limit) + " times " + floorName, [&] {
        std::vector<double> ratios;
        for (auto _ : state) {
            const double seconds = step();
            state.SetIterationTime(seconds);
            ratios.push_back(seconds / floor());
        }
        std::ostringstream range;
        range << std::fixed << std::setprecision(2) << " (" << std::ranges::min(ratios) << " to "
              << std::ranges::max(ratios) << " over " << ratios.size() << " rounds)";
        labelWithTarget(state, median(ratios), limit, " times " + floorName + range.str());
    });
}

// For BENCHMARK(...)->Apply(timedBySteps).
inline void timedBySteps(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
}

}  // namespace varuno
