// The real binary in a real window, watched from outside: its launch, its memory and its rest.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "SampleData.h"
#include "Targets.h"
#include "XScreen.h"
#include "support/Phone.h"

namespace varuno {
namespace {

class Process {
public:
    explicit Process(std::string program) {
        const std::array<char*, 2> arguments{program.data(), nullptr};
        if (posix_spawn(&id_, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
            throw std::runtime_error("Cannot start " + program);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process() {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    double peakMegabytes() const { return figureIn(folder(), "VmHWM:") / 1024; }

    double wakeUps() const {
        double total = 0;
        for (const auto& thread : std::filesystem::directory_iterator(folder() / "task")) {
            total += figureIn(thread, "voluntary_ctxt_switches:");
        }
        return total;
    }

private:
    std::filesystem::path folder() const { return "/proc/" + std::to_string(id_); }

    static double figureIn(const std::filesystem::path& folder, std::string_view name) {
        std::ifstream status(folder / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with(name)) return std::stod(line.substr(name.size()));
        }
        throw std::runtime_error("No " + std::string(name));
    }

    pid_t id_ = 0;
};

DateParts systemToday() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return {local->tm_mday, local->tm_mon + 1, local->tm_year + 1900};
}

// A documents folder with that many lessons on the real today, where the next process will look for it.
class Installation {
public:
    explicit Installation(int lessons = 1000, int days = 120) {
        phone_.setDate(systemToday());
        phone_.prepare([&](MyData& data) {
            const FontSizeTable calibrated = data.work.fontSizes;
            data = sampleData(lessons, days, systemToday());
            data.work.fontSizes = calibrated;
        });
        const auto folder = phone_.documents().pathOf("");
        std::filesystem::create_directory_symlink(folder, folder / "varuno");
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    double secondsToLaunch(const char* program) const {
        screen_.waitUntilBlank();
        std::optional<Process> process;
        return secondsOf([&] {
            process.emplace(program);
            screen_.waitForTitleBar();
        });
    }

    void watchAtRest(auto watch) const {
        screen_.waitUntilBlank();
        const Process app(VARUNO_PROGRAM);
        screen_.waitForTitleBar();
        std::this_thread::sleep_for(1s);
        watch(app);
    }

private:
    test::Phone phone_;
    XScreen screen_;
};

void holdLaunch(benchmark::State& state, const Installation& installed, double limit) {
    holdToRatio(
        state, limit, "a label window", [&] { return installed.secondsToLaunch(VARUNO_PROGRAM); },
        [&] { return installed.secondsToLaunch(EMPTY_WINDOW_PROGRAM); });
}

void launchToThePaintedHomePage(benchmark::State& state) {
    holdLaunch(state, Installation(), 2);
}
BENCHMARK(launchToThePaintedHomePage)->Apply(timedBySteps);

void launchAmongADecadeOfLessons(benchmark::State& state, int lessons, double limit) {
    holdLaunch(state, Installation(lessons, decade), limit);
}
BENCHMARK_CAPTURE(launchAmongADecadeOfLessons, 10000, 10'000, 2)->Apply(timedBySteps);
BENCHMARK_CAPTURE(launchAmongADecadeOfLessons, 50000, 50'000, 4)->Apply(timedBySteps);

void holdPeakMemory(benchmark::State& state, const Installation& installed, double limit) {
    for (auto _ : state) {
        installed.watchAtRest(
            [&](const Process& app) { labelWithTarget(state, app.peakMegabytes(), limit, " MB"); });
    }
}

void peakMemory(benchmark::State& state) {
    holdPeakMemory(state, Installation(), 90);
}
BENCHMARK(peakMemory)->Iterations(1)->Unit(benchmark::kSecond);

void peakMemoryOfADecadeOfLessons(benchmark::State& state, int lessons, double limit) {
    holdPeakMemory(state, Installation(lessons, decade), limit);
}
BENCHMARK_CAPTURE(peakMemoryOfADecadeOfLessons, 10000, 10'000, 60)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(peakMemoryOfADecadeOfLessons, 50000, 50'000, 100)->Iterations(1)->Unit(benchmark::kSecond);

void wakeUpsAtRest(benchmark::State& state) {
    for (auto _ : state) {
        Installation().watchAtRest([&](const Process& app) {
            const double before = app.wakeUps();
            std::this_thread::sleep_for(3s);
            labelWithTarget(state, app.wakeUps() - before, 0, " wake-ups in 3 s");
        });
    }
}
BENCHMARK(wakeUpsAtRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varuno
