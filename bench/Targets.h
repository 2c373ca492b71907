// Prints each figure beside what it is held to.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

// `ending` follows the limit, to say what it is made of.
inline void labelWithTarget(benchmark::State& state, double figure, double limit, const std::string& unit,
                            const std::string& ending = "") {
    std::ostringstream label;
    label << (figure <= limit ? "ok: " : "MISSED: ") << std::fixed << std::setprecision(2) << figure << unit
          << ", at most " << std::defaultfloat << std::setprecision(6) << limit << ending;
    state.SetLabel(label.str());
}

inline void holdToMilliseconds(benchmark::State& state, double limit, auto step) {
    std::vector<double> times;
    for (auto _ : state) state.SetIterationTime(times.emplace_back(step()));
    labelWithTarget(state, median(times) * 1000, limit, " ms");
}

// For a bound on every case: the largest of the iterations.
inline void holdEveryCaseToMilliseconds(benchmark::State& state, double limit, auto step) {
    std::vector<double> times;
    for (auto _ : state) state.SetIterationTime(times.emplace_back(step()));
    labelWithTarget(state, std::ranges::max(times) * 1000, limit,
                    " ms, the largest of " + std::to_string(times.size()));
}

// The step and its floor take turns, so that a busy machine slows both alike.
inline void holdToRatio(benchmark::State& state, double limit, const std::string& floorName, auto step,
                        auto floor) {
    std::vector<double> times;
    std::vector<double> floorTimes;
    for (auto _ : state) {
        state.SetIterationTime(times.emplace_back(step()));
        floorTimes.push_back(floor());
    }
    labelWithTarget(state, median(times) / median(floorTimes), limit, " times " + floorName);
}

// For BENCHMARK(...)->Apply(timedBySteps).
inline void timedBySteps(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);
}

}  // namespace varuno
