// A save beside what moves on screen: the longest turn of the event loop from a touch until its change is on
// disk, and the time that takes.
#include <sys/stat.h>

#include <algorithm>

#include "RealTime.h"
#include "Student.h"
#include "Targets.h"

namespace varuno::test {
namespace {

// The note of an added lesson has faded by then.
constexpr Milliseconds restAfterAnAddition = 2000ms;

struct Turns {
    double longest = 0;
    double toDisk = 0;
};

// Renamed into place by the save that commits the change.
ino_t inodeOf(const std::filesystem::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The save runs beside the turns as on the phone, until the file has been replaced.
void turnUntilOnDisk(Student& phone, RealClock::time_point touched, Turns& turns) {
    const auto work = phone.documents().pathOf("work.json");
    const ino_t before = inodeOf(work);
    turns.toDisk = secondsUntil(
        phone, touched, [&] { return inodeOf(work) != before; },
        [&](double turn) { turns.longest = std::max(turns.longest, turn); });
}

// The note of the lesson fades in meanwhile.
Turns addBesideTheTurns(Student& phone) {
    phone.fillInLesson(phone.myData().work.topic.front().name);
    Turns turns;
    const auto touched = RealClock::now();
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

}  // namespace
}  // namespace varuno::test
