// A save beside what moves on screen: the longest turn of the event loop from a touch until its change is on
// disk, the time that takes, and the peak memory over a launch and a round of changes.
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Student.h"
#include "Targets.h"
#include "browser/Screens.h"
#include "common/Overlays.h"

namespace varuno::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr Milliseconds longestWait = 2000ms;
// The note of an added lesson has faded by then.
constexpr Milliseconds restAfterAnAddition = 2000ms;
constexpr const char* reportVariable = "VARUNO_ROUND_REPORT";
constexpr const char* storeVariable = "VARUNO_ROUND_STORE";

struct Turns {
    double longest = 0;
    double toDisk = 0;
};

// Renamed into place by the save that commits the change.
ino_t inodeOf(const std::filesystem::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The virtual clock follows the real one, a turn of the loop each millisecond, so that the save runs beside
// the turns as on the phone, until the file has been replaced.
void turnUntilOnDisk(Student& phone, Clock::time_point touched, Turns& turns) {
    const auto work = phone.documents().pathOf("work.json");
    const ino_t before = inodeOf(work);
    for (auto last = touched; inodeOf(work) == before;) {
        if (last - touched > longestWait) throw std::runtime_error("The change never reached the disk");
        std::this_thread::sleep_for(1ms);
        const auto step = std::chrono::duration_cast<Milliseconds>(Clock::now() - last);
        last += step;
        turns.longest = std::max(turns.longest, phone.secondsToWaitAndPaint(step));
    }
    turns.toDisk = secondsSince(touched);
}

// The note of the lesson fades in meanwhile.
Turns addBesideTheTurns(Student& phone) {
    phone.fillInLesson(phone.myData().work.topic.front().name);
    Turns turns;
    const auto touched = Clock::now();
    turns.longest = secondsOf([&] {
        phone.pressOk();
        Phone::paint();
    });
    turnUntilOnDisk(phone, touched, turns);
    phone.wait(restAfterAnAddition);
    return turns;
}

void holdTurns(benchmark::State& state, int lessons, double limit, double Turns::*figure) {
    Student phone(lessons, decade);
    holdEveryCaseToMilliseconds(state, limit, [&] { return addBesideTheTurns(phone).*figure; });
}

void longestTurnWhileASaveRuns(benchmark::State& state, int lessons, double limit) {
    holdTurns(state, lessons, limit, &Turns::longest);
}
BENCHMARK_CAPTURE(longestTurnWhileASaveRuns, 10000, 10'000, 33)->Apply(timedBySteps);
BENCHMARK_CAPTURE(longestTurnWhileASaveRuns, 50000, 50'000, 50)->Apply(timedBySteps);

void changeOnDiskAfterTheTouch(benchmark::State& state, int lessons, double limit) {
    holdTurns(state, lessons, limit, &Turns::toDisk);
}
BENCHMARK_CAPTURE(changeOnDiskAfterTheTouch, 10000, 10'000, 50)->Apply(timedBySteps);

// On the screens of the lessons: the first topic's rename button and colour, a colour of the picker, the
// topic button of a lesson, and the first lesson's box on the list to modify.
constexpr Point renameFirstTopic{880, 350};
constexpr Point colourOfFirstTopic{200, 350};
constexpr Point aColourOfThePicker{455, 900};
constexpr Point topicOfTheLesson{825, 240};
constexpr Point boxOfFirstLesson{30, 250};

// The screens of the lessons, as the benchmarks of the browser open them.
void show(Phone& phone, void (*open)(const Context&)) {
    phone.stage().runEvent([&] { open(phone.context()); });
}

void enter(Phone& phone, Point modifyButton, const std::string& text) {
    phone.tap(modifyButton);
    phone.type(phone.fields().at(0), text);
    phone.tap("OK");
    phone.settle();
}

// A round whose touches missed would measure nothing of what it claims.
void expect(bool done, const std::string& what) {
    if (!done) throw std::runtime_error("The round did not " + what);
}

std::size_t lessonsIn(const std::vector<TopicRecord>& topics) {
    std::size_t lessons = 0;
    for (const TopicRecord& topic : topics) lessons += topic.lessons.size();
    return lessons;
}

const TopicRecord* topicNamed(const Phone& phone, std::string_view name) {
    const auto& topics = phone.myData().work.topic;
    const auto found = std::ranges::find(topics, name, &TopicRecord::name);
    return found == topics.end() ? nullptr : &*found;
}

void addALesson(Student& phone) {
    const std::size_t before = lessonsIn(phone.myData().work.topic);
    phone.fillInLesson(phone.myData().work.topic.front().name);
    phone.pressOk();
    phone.wait(restAfterAnAddition);
    expect(lessonsIn(phone.myData().work.topic) == before + 1, "add a lesson");
}

void renameAndRecolourTheFirstTopic(Student& phone) {
    show(phone, [](const Context& context) { browser::allTheLessons(context); });
    enter(phone, renameFirstTopic, "Renamed");
    expect(topicNamed(phone, "Renamed"), "rename a topic");
    const StoredColour before = topicNamed(phone, "Renamed")->colour;
    phone.tap(colourOfFirstTopic);
    phone.tap(aColourOfThePicker);
    phone.tap("OK");
    expect(!(topicNamed(phone, "Renamed")->colour == before), "recolour a topic");
}

void moveTheFirstLesson(Student& phone) {
    const std::string to = phone.myData().work.topic.at(1).name;
    const std::size_t before = topicNamed(phone, to)->lessons.size();
    show(phone, [](const Context& context) { browser::modifyLesson(context, {0, 0}); });
    enter(phone, topicOfTheLesson, to);
    expect(topicNamed(phone, to)->lessons.size() == before + 1, "move a lesson");
}

void deleteTheFirstLesson(Student& phone) {
    const std::size_t before = lessonsIn(phone.myData().work.topic);
    show(phone, [](const Context& context) { browser::allTheLessonsToModify(context, 0); });
    phone.tap(boxOfFirstLesson);
    phone.tap("Delete");
    phone.answer("Yes");
    phone.settle();
    expect(lessonsIn(phone.myData().work.topic) + 1 == before, "delete a lesson");
}

// An addition, a topic renamed and recoloured, a lesson moved and one deleted.
void playARound(Student& phone) {
    addALesson(phone);
    phone.open(MenuRow::Lessons);
    renameAndRecolourTheFirstTopic(phone);
    moveTheFirstLesson(phone);
    deleteTheFirstLesson(phone);
}

double peakMegabytesOfThisProcess() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("No VmHWM");
}

// In the process that the benchmark below starts, from a launch on the store's files: the app of a first
// run has made its files, which the store's then replace.
void reportThePeakOfARound(const std::filesystem::path& store, const char* report) {
    Student phone({.experience = Experience::FirstStart});
    const auto folder = phone.documents().pathOf("");
    for (const auto& file : std::filesystem::directory_iterator(store)) {
        std::filesystem::copy_file(file, folder / file.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    malloc_trim(0);
    // The peak starts again from what the process holds.
    std::ofstream("/proc/self/clear_refs") << "5";
    phone.restart();
    phone.showPage(HomePage::NewLesson);
    playARound(phone);
    std::ofstream(report) << peakMegabytesOfThisProcess();
}

// With its output thrown away.
pid_t spawnQuietly(const std::string& filter) {
    std::string program = "/proc/self/exe";
    std::string argument = filter;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) throw std::runtime_error("Cannot start the round");
    return child;
}

// In a process of its own, so that the other benchmarks do not count.
double peakMegabytesOfARoundApart(const std::string& name, const std::filesystem::path& store) {
    const std::string report = std::filesystem::temp_directory_path() / ("round-" + std::to_string(getpid()));
    setenv(reportVariable, report.c_str(), 1);
    setenv(storeVariable, store.c_str(), 1);
    const pid_t child = spawnQuietly("--benchmark_filter=^" + name + "/");
    unsetenv(reportVariable);
    unsetenv(storeVariable);
    waitpid(child, nullptr, 0);
    double megabytes = 0;
    if (!(std::ifstream(report) >> megabytes)) throw std::runtime_error("The round gave no figure");
    std::filesystem::remove(report);
    return megabytes;
}

void peakMemoryAfterARound(benchmark::State& state, int lessons, double limit) {
    for (auto _ : state) {
        if (const char* report = std::getenv(reportVariable)) {
            reportThePeakOfARound(std::getenv(storeVariable), report);
            continue;
        }
        const Student prepared(lessons, decade);
        const double megabytes = peakMegabytesOfARoundApart(
            "peakMemoryAfterARound/" + std::to_string(lessons), prepared.documents().pathOf(""));
        labelWithTarget(state, megabytes, limit, " MB");
    }
}
BENCHMARK_CAPTURE(peakMemoryAfterARound, 10000, 10'000, 60)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(peakMemoryAfterARound, 50000, 50'000, 100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace varuno::test
