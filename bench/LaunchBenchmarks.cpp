// The real binary in a real window, watched from outside: its launch, its memory over a launch and over a
// round of changes, and its rest.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <thread>

#include "RealTime.h"
#include "RealWindow.h"
#include "SampleData.h"
#include "Targets.h"
#include "XScreen.h"
#include "shell/MenuPanel.h"
#include "shell/TitleBar.h"
#include "store/json/Json.h"
#include "support/Phone.h"

namespace varuno {
namespace {

// On the home pages, the side menu and the screens of the lessons.
constexpr Point newLessonTab{900, 220};
constexpr Point okOfTheNewLesson{925, 1110};
constexpr Point rowOfTheLessons{shell::MenuPanel::width / 2, 240};
constexpr Point colourOfFirstTopic{200, 350};
constexpr Point lessonsOfFirstTopic{540, 350};
constexpr Point renameFirstTopic{880, 350};
constexpr Point aColourOfThePicker{455, 900};
constexpr Point topicOfTheLesson{825, 240};
constexpr Point boxOfFirstLesson{30, 250};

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
        if (id_ == 0) return;
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    pid_t id() const { return id_; }

    // The seconds from the signal to the end of the process, which must exit with status 0.
    double secondsToEndBy(int signal) {
        const auto start = test::RealClock::now();
        kill(id_, signal);
        int status = 0;
        while (waitpid(id_, &status, WNOHANG) == 0) {
            test::throwAfterTheLongestWait(start, "The app did not end");
            std::this_thread::sleep_for(1ms);
        }
        const double seconds = test::secondsSince(start);
        id_ = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("The app ended with status " + std::to_string(status));
        return seconds;
    }

    // In kibibytes, as the system gives it.
    double peakKibibytes() const { return figureIn(folder(), "VmHWM:"); }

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

// The system's day, that many days on.
DateParts systemToday(int daysOn = 0) {
    const std::time_t then = std::time(nullptr) + daysOn * 24 * 60 * 60;
    const std::tm* local = std::localtime(&then);
    return {local->tm_mday, local->tm_mon + 1, local->tm_year + 1900};
}

// A documents folder with that many lessons, where the next process will look for it. It was last opened on
// `lastDay`, by default the real today.
class Installation {
public:
    explicit Installation(int lessons = 1000, int days = 120, DateParts lastDay = systemToday()) {
        phone_.setDate(lastDay);
        phone_.prepare([&](MyData& data) {
            const FontSizeTable calibrated = data.work.fontSizes;
            data = sampleData(lessons, days, lastDay);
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
        watchLaunched([&](Process& app) {
            std::this_thread::sleep_for(1s);
            watch(app);
        });
    }

    // From its settled home page.
    void watchLaunched(auto watch) const {
        watchStarted([&](Process& app) {
            screen_.waitForTitleBar();
            watch(app);
        });
    }

    // From the start of its process, on a screen that shows no other.
    void watchStarted(auto watch) const {
        screen_.waitUntilBlank();
        Process app(VARUNO_PROGRAM);
        watch(app);
    }

    // The same store, on the same day.
    void copyTo(test::Phone& phone) const {
        phone.setDate(systemToday());
        phone.prepare([&](MyData& data) { data = phone_.myData(); });
    }

    std::filesystem::path folder() const { return phone_.documents().pathOf(""); }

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

void labelWithPeak(benchmark::State& state, double kibibytes, double limitInMegabytes,
                   const std::string& detail = "") {
    std::ostringstream mebibytes;
    mebibytes << std::fixed << std::setprecision(2) << kibibytes / 1024;
    labelWithTarget(state, kibibytes * 1024 / 1e6, limitInMegabytes,
                    " MB (" + mebibytes.str() + " MiB)" + detail, " MB");
}

// A single reading varies by about 2 MB, so a figure is the median of a few, with the spread between the
// smallest and the largest.
void labelWithMedianPeak(benchmark::State& state, const std::vector<double>& kibibytes, double limit) {
    const auto [smallest, largest] = std::ranges::minmax(kibibytes);
    std::ostringstream spread;
    spread << std::fixed << std::setprecision(2) << ", the median of " << kibibytes.size() << " from "
           << smallest * 1024 / 1e6 << " to " << largest * 1024 / 1e6 << " MB";
    labelWithPeak(state, median(kibibytes), limit, spread.str());
}

void holdPeakMemory(benchmark::State& state, const Installation& installed, double limit) {
    measureOrSay(state, limitText(limit) + " MB", [&] {
        std::vector<double> kibibytes;
        for (auto _ : state)
            installed.watchAtRest([&](const Process& app) { kibibytes.push_back(app.peakKibibytes()); });
        labelWithMedianPeak(state, kibibytes, limit);
    });
}

void peakMemory(benchmark::State& state) {
    holdPeakMemory(state, Installation(), 90);
}
BENCHMARK(peakMemory)->Iterations(3)->Unit(benchmark::kSecond);

void peakMemoryOfADecadeOfLessons(benchmark::State& state, int lessons, double limit) {
    holdPeakMemory(state, Installation(lessons, decade), limit);
}
BENCHMARK_CAPTURE(peakMemoryOfADecadeOfLessons, 10000, 10'000, 60)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(peakMemoryOfADecadeOfLessons, 50000, 50'000, 100)->Iterations(3)->Unit(benchmark::kSecond);

// On the real window, each step played first on a phone of the same store; each change is awaited on disk.
void addALesson(RealWindow& window, const test::Phone& twin) {
    window.tap(newLessonTab);
    window.type(0, twin.myData().work.topic.front().name);
    window.type(1, "Measured " + std::to_string(twin.myData().work.totalNumberOfLessons));
    window.waitForTheSaveOf("work.json", [&] { window.tap(okOfTheNewLesson); });
}

void renameAndRecolourTheFirstTopic(RealWindow& window) {
    window.tap(renameFirstTopic);
    window.type(0, "Renamed");
    window.waitForTheSaveOf("work.json", [&] { window.tap("OK"); });
    window.tap(colourOfFirstTopic);
    window.tap(aColourOfThePicker);
    window.waitForTheSaveOf("work.json", [&] { window.tap("OK"); });
}

void moveTheFirstLesson(RealWindow& window, const test::Phone& twin) {
    window.tap(lessonsOfFirstTopic);
    window.tap(boxOfFirstLesson);
    window.tap("Modify");
    window.tap(topicOfTheLesson);
    window.type(0, twin.myData().work.topic.at(1).name);
    window.waitForTheSaveOf("work.json", [&] { window.tap("OK"); });
}

void deleteTheFirstLesson(RealWindow& window) {
    window.tap(lessonsOfFirstTopic);
    window.tap(boxOfFirstLesson);
    window.tap("Delete");
    window.waitForTheSaveOf("work.json", [&] { window.answerWithTheFirstButton(); });
}

void openTheLessons(RealWindow& window) {
    window.tap(shell::TitleBar::buttonAt);
    window.tap(rowOfTheLessons);
}

// An addition, a topic renamed and recoloured, a lesson moved and one deleted.
void playARound(RealWindow& window, const test::Phone& twin) {
    addALesson(window, twin);
    openTheLessons(window);
    renameAndRecolourTheFirstTopic(window);
    moveTheFirstLesson(window, twin);
    window.tap(shell::TitleBar::buttonAt);
    openTheLessons(window);
    deleteTheFirstLesson(window);
}

// The names of the topics and how many lessons each holds: the colours picked on the two screens differ a
// little.
std::vector<std::pair<std::string, std::size_t>> outlineOf(const WorkRecord& work) {
    std::vector<std::pair<std::string, std::size_t>> outline;
    for (const TopicRecord& topic : work.topic) outline.emplace_back(topic.name, topic.lessons.size());
    return outline;
}

// A round whose touches missed would measure nothing of what it claims.
void expectTheSameLessons(const std::filesystem::path& folder, const test::Phone& twin) {
    std::ifstream file(folder / "work.json");
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    MyData real;
    if (!fromJson(real, File::work, bytes) || outlineOf(real.work) != outlineOf(twin.myData().work))
        throw std::runtime_error("The real app did not make the changes of the round");
}

// Over a launch and a round of changes, in the app's own process: the median of three rounds, each on a fresh
// copy of the store.
void peakMemoryAfterARound(benchmark::State& state, int lessons, double limit) {
    measureOrSay(state, limitText(limit) + " MB", [&] {
        std::vector<double> kibibytes;
        for (auto _ : state) {
            const Installation installed(lessons, decade);
            test::Phone twin;
            installed.copyTo(twin);
            installed.watchLaunched([&](const Process& app) {
                RealWindow window(twin, app.id(), installed.folder());
                playARound(window, twin);
                expectTheSameLessons(installed.folder(), twin);
                kibibytes.push_back(app.peakKibibytes());
            });
        }
        labelWithMedianPeak(state, kibibytes, limit);
    });
}
BENCHMARK_CAPTURE(peakMemoryAfterARound, 10000, 10'000, 60)->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(peakMemoryAfterARound, 50000, 50'000, 100)->Iterations(3)->Unit(benchmark::kSecond);

// From an ending signal to the exit, with the alert of the date gone back open: the app's last open day is
// tomorrow.
void endBySignalWithAnAlertOpen(benchmark::State& state) {
    holdToMilliseconds(state, 1000, [] {
        const Installation installed(1000, 120, systemToday(1));
        double seconds = 0;
        installed.watchStarted([&](Process& app) {
            std::ignore = windowOf(app.id(), "Warning!");
            seconds = app.secondsToEndBy(SIGTERM);
        });
        return seconds;
    });
}
BENCHMARK(endBySignalWithAnAlertOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

void wakeUpsAtRest(benchmark::State& state) {
    measureOrSay(state, "0 wake-ups in 3 s", [&] {
        for (auto _ : state) {
            Installation().watchAtRest([&](const Process& app) {
                const double before = app.wakeUps();
                std::this_thread::sleep_for(3s);
                labelWithTarget(state, app.wakeUps() - before, 0, " wake-ups in 3 s");
            });
        }
    });
}
BENCHMARK(wakeUpsAtRest)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varuno
