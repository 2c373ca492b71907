// The benchmarks' figures, from steps whose times are given: how a ratio is made of its rounds, and that a
// figure which cannot be measured says so while the run goes on to the others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Targets.h"

namespace varuno {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// What each benchmark printed beside its name: its label, or its error.
class Printed : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            lines.emplace_back(run.run_name.function_name,
                               run.error_occurred ? run.error_message : run.report_label);
    }

    std::vector<std::pair<std::string, std::string>> lines;
};

using Benchmark = std::function<void(benchmark::State&)>;

std::vector<std::pair<std::string, std::string>> printedBy(
    const std::map<std::string, Benchmark>& benchmarks) {
    for (const auto& [name, run] : benchmarks)
        benchmark::RegisterBenchmark(name.c_str(), run)->UseManualTime()->Iterations(3);
    Printed printed;
    benchmark::RunSpecifiedBenchmarks(&printed);
    benchmark::ClearRegisteredBenchmarks();
    return printed.lines;
}

// Seconds given in turn, one a call.
auto secondsOfTheRounds(std::vector<double> seconds) {
    return [seconds, round = std::size_t{0}]() mutable { return seconds.at(round++); };
}

auto failingAtTheSecondRound() {
    return [round = 0]() mutable {
        if (++round == 2) throw std::runtime_error("No title bar came in 60 s");
        return 0.001;
    };
}

TEST(Targets, ARatioIsTheMedianOfTheRoundsOwnWithTheirRange) {
    // The medians apart would give 3 / 2.
    EXPECT_THAT(
        printedBy({{"ratio",
                    [](benchmark::State& state) {
                        holdToRatio(state, 4, "the floor", secondsOfTheRounds({2, 3, 10}),
                                    secondsOfTheRounds({1, 3, 2}));
                    }}}),
        ElementsAre(Pair("ratio", "ok: 2.00 times the floor (1.00 to 5.00 over 3 rounds), at most 4")));
}

TEST(Targets, AFigureThatCannotBeMeasuredSaysWhyBesideItsTargetAndTheRunGoesOn) {
    const auto ok = [](benchmark::State& state) {
        holdToMilliseconds(state, 16, secondsOfTheRounds({0.002, 0.001, 0.003}));
    };
    EXPECT_THAT(
        printedBy({
            {"a_milliseconds",
             [](benchmark::State& state) { holdToMilliseconds(state, 16, failingAtTheSecondRound()); }},
            {"b_everyCase",
             [](benchmark::State& state) {
                 holdEveryCaseToMilliseconds(state, 33, failingAtTheSecondRound());
             }},
            {"c_ratio",
             [](benchmark::State& state) {
                 holdToRatio(state, 2, "a label window", failingAtTheSecondRound(),
                             secondsOfTheRounds({1, 1, 1}));
             }},
            {"d_measured", ok},
        }),
        ElementsAre(
            Pair("a_milliseconds", "not measured, at most 16 ms: No title bar came in 60 s"),
            Pair("b_everyCase", "not measured, at most 33 ms: No title bar came in 60 s"),
            Pair("c_ratio", "not measured, at most 2 times a label window: No title bar came in 60 s"),
            Pair("d_measured", "ok: 2.00 ms, at most 16")));
}

}  // namespace
}  // namespace varuno
