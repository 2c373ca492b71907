// How quickly the daily pages tick, build and scroll.
#include <algorithm>
#include <random>
#include <set>

#include "SampleData.h"
#include "Targets.h"
#include "daily/SlotLayout.h"
#include "store/Calendar.h"
#include "store/DayEntries.h"
#include "store/Rollover.h"
#include "support/Phone.h"

namespace varuno {
namespace {

using test::Phone;

// 1,000 lessons, and as many entries today as asked for: those carried through a year's break.
MyData withEntriesToday(SerialNumber count) {
    MyData myData = sampleData(1000);
    // Sets the last open day a year back, so that rollOver has the whole break to carry the
    // entries through.
    myData.date2.date = addDays(sampleDay, -365);
    rollOver(myData, sampleDay);
    // Today's entries are cut by number and tomorrow's by numero, two fields of the same record.
    // An entry numbered exactly count stays.
    removeEntries(myData.workForToday, [&](const DayLessonRecord& entry) { return entry.number > count; });
    removeEntries(myData.workForTomorrow, [&](const DayLessonRecord& entry) { return entry.numero > count; });
    // A start schedules again a lesson that is due today but has lost its entry, so such lessons go too.
    std::set<SerialNumber> listed;
    // Only entries not yet repeated count: a lesson whose entries today are all repeated is not
    // listed.
    forEachEntry(myData.workForToday, [&](const DayLessonRecord& entry) {
        if (!entry.wasRepeated.isTrue()) listed.insert(entry.lessonNumber);
    });
    const std::string today = dateString(sampleDay);
    for (TopicRecord& topic : myData.work.topic) {
        // A lesson goes only if both hold: no open entry today, and today among its dates. A topic
        // emptied this way stays.
        std::erase_if(topic.lessons, [&](const LessonRecord& lesson) {
            return !listed.contains(lesson.lessonNumber) && std::ranges::count(lesson.dates, today) > 0;
        });
    }
    return myData;
}

// The first paint is done in the constructor, so no measurement pays for it.
struct BusyPhone : Phone {
    explicit BusyPhone(SerialNumber entries) {
        prepare([&](MyData& data) { data = withEntriesToday(entries); });
        paint();
    }

    // Unlike a measurement that paints beforehand, this one charges the change with anything still
    // undrawn, so callers must leave the screen painted.
    double secondsToPaint(auto change) {
        return secondsOf([&] {
            change();
            paint();
        });
    }

    double secondsToTouch(double x, double y) {
        return secondsToPaint([&] {
            press(x, y);
            release();
        });
    }

    double secondsToRebuild() {
        return secondsToPaint(
            [&] { stage().runEvent([&] { context().shell.refreshAfterChange(PageSet::WorkAndPlanning); }); });
    }

    // Each call pulls the list a little further up.
    double secondsToScroll() {
        // Only the first call finds the finger at startY and presses, outside the timed part. The
        // finger then stays down, and the calls move it to 1740, 1680 and so on.
        if (fingerY == startY) press(540, startY);
        return secondsToPaint([&] { moveTo(540, fingerY -= 60); });
    }

    static constexpr double startY = 1800;
    double fingerY = startY;
};

std::vector<daily::Period> randomPeriods(std::size_t count, int earliest, int latest) {
    // A fixed seed, so that each run lays out the same periods and the times can be compared.
    std::mt19937 random(1);
    // Both ends are included, here and in the lengths, so a period lasts from 5 to 120 minutes.
    std::uniform_int_distribution start(earliest, latest);
    std::uniform_int_distribution length(5, 120);
    std::vector<daily::Period> periods(count);
    for (daily::Period& period : periods) {
        period.start = start(random);
        period.end = period.start + length(random);
    }
    return periods;
}

// From the touch to the painted tick; the save may follow the frame, and has its time before the next.
double secondsToTick(Phone& phone) {
    const double seconds = secondsOf([&] {
        phone.press(125, 525);
        phone.release();
        Phone::paint();
    });
    phone.settle();
    return seconds;
}

void tickSavedAndPainted(benchmark::State& state) {
    BusyPhone phone(100);
    phone.letTheBackgroundRunFree();
    holdToMilliseconds(state, 16, [&] { return secondsToTick(phone); });
}
BENCHMARK(tickSavedAndPainted)->Apply(timedBySteps);

// Builds its own store, as withEntriesToday is tied to 1,000 lessons.
void tickAmongADecadeOfLessons(benchmark::State& state, int lessons, double limit) {
    Phone phone;
    phone.letTheBackgroundRunFree();
    phone.prepare([&](MyData& data) { data = sampleData(lessons, decade); });
    Phone::paint();
    holdToMilliseconds(state, limit, [&] { return secondsToTick(phone); });
}
BENCHMARK_CAPTURE(tickAmongADecadeOfLessons, 10000, 10'000, 16)->Apply(timedBySteps);
BENCHMARK_CAPTURE(tickAmongADecadeOfLessons, 50000, 50'000, 100)->Apply(timedBySteps);

void buildWorkOfTheDayOf5000Rows(benchmark::State& state) {
    BusyPhone phone(5000);
    holdToMilliseconds(state, 100, [&] { return phone.secondsToRebuild(); });
    // Counted after the timing and shown beside it, since 5,000 is only the most that
    // withEntriesToday leaves; the store may hold fewer.
    double rows = 0;
    forEachEntry(phone.myData().workForToday, [&](const DayLessonRecord&) { ++rows; });
    state.counters["rows"] = rows;
}
BENCHMARK(buildWorkOfTheDayOf5000Rows)->Apply(timedBySteps);

void buildAnEditorOf5000Rows(benchmark::State& state) {
    BusyPhone phone(5000);
    phone.showPage(test::HomePage::Planning);
    holdToMilliseconds(state, 100, [&] {
        const double seconds = phone.secondsToTouch(885, 1870);
        // Goes back outside the timed part, so that the next round finds the same button to touch.
        phone.tap("Back button.png");
        return seconds;
    });
}
BENCHMARK(buildAnEditorOf5000Rows)->Apply(timedBySteps);

void scrollFrameOf5000Rows(benchmark::State& state) {
    BusyPhone phone(5000);
    holdToMilliseconds(state, 8, [&] { return phone.secondsToScroll(); });
}
BENCHMARK(scrollFrameOf5000Rows)->Apply(timedBySteps);

void scrollFrameAgainst50Rows(benchmark::State& state) {
    // Each list has its own phone and so its own finger; both move by the same 60 pixels a frame.
    BusyPhone shortList(50);
    BusyPhone longList(5000);
    holdToRatio(
        state, 3, "50 rows", [&] { return longList.secondsToScroll(); },
        [&] { return shortList.secondsToScroll(); });
}
BENCHMARK(scrollFrameAgainst50Rows)->Apply(timedBySteps);

void layOutSlots(benchmark::State& state, std::size_t count, int latestStart, double limit) {
    const auto periods = randomPeriods(count, 0, latestStart);
    holdToMilliseconds(state, limit, [&] {
        // DoNotOptimize keeps the compiler from dropping a layout whose result nobody reads.
        return secondsOf([&] { benchmark::DoNotOptimize(daily::placeEverything(periods, {120, 960})); });
    });
}
// The starts lie between 0 and 4 and no period ends before 5, so all of them overlap.
BENCHMARK_CAPTURE(layOutSlots, 100AtOnce, 100, 4, 16)->Apply(timedBySteps);
BENCHMARK_CAPTURE(layOutSlots, 100InAMorning, 100, 180, 16)->Apply(timedBySteps);
BENCHMARK_CAPTURE(layOutSlots, 5000AtOnce, 5000, 4, 100)->Apply(timedBySteps);
// The latest end is 1300 + 120 = 1420, still within the 1,440 minutes of a day.
BENCHMARK_CAPTURE(layOutSlots, 5000InADay, 5000, 1300, 100)->Apply(timedBySteps);

void buildATimetableOf100Slots(benchmark::State& state) {
    BusyPhone phone(100);
    // Starts from 8:00 to 11:00, in minutes since midnight, and ends by 13:00 at the latest.
    auto periods = randomPeriods(100, 480, 660);
    forEachEntry(phone.myData().workForToday, [&](DayLessonRecord& entry) {
        // Numbers count from 1 and periods from 0. With at(), a number outside 1 to 100 throws.
        const auto [start, end] = periods.at(static_cast<std::size_t>(entry.number - 1));
        // Splits minutes into hours and minutes: 495 to 560 becomes {8, 15, 9, 20}.
        entry.slot = {start / 60, start % 60, end / 60, end % 60};
    });
    phone.showPage(test::HomePage::Planning);
    holdToMilliseconds(state, 16, [&] {
        phone.tap("Tomorrow");
        phone.press(170, 1870);
        // Only the release is timed; the tap on Tomorrow and the press come before the clock
        // starts, and no paint is asked for.
        return secondsOf([&] { phone.release(); });
    });
}
BENCHMARK(buildATimetableOf100Slots)->Apply(timedBySteps);

}  // namespace
}  // namespace varuno
