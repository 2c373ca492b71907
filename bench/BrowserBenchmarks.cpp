// The screens of topics and lessons over 1,000 lessons, from the event to the painted screen.
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "RealTime.h"
#include "SampleData.h"
#include "Targets.h"
#include "browser/Screens.h"
#include "common/Overlays.h"
#include "store/LessonEdits.h"
#include "support/Phone.h"

namespace varuno {
namespace {

using test::Phone;
using test::RealClock;

// Shared by regroup, fill and the registrations, where it also serves as the argument that puts
// all the lessons in one topic.
constexpr int lessons = 1000;
// In milliseconds. It holds for buildScreen, buildScreenOfLongNames and saveAndRefresh; inside
// holdChange a local of the same name hides it.
constexpr double limit = 50;

// In the order of the store, that many to a topic.
void regroup(MyData& data, std::int64_t lessonsPerTopic) {
    // The lesson at {0, 0} is taken each time, so the loop counts on the next unmoved lesson
    // having come to the front. The division is between whole numbers: with 25 to a topic, lessons
    // 0 to 24 go to "Subject 0", 25 to 49 to "Subject 1", and the last to "Subject 39". The
    // divisor must not be zero.
    for (int moved = 0; moved < lessons; ++moved)
        moveLesson(data, {0, 0}, "Subject " + std::to_string(moved / lessonsPerTopic));
}

// Reads lessonsPerTopic from the first argument of the benchmark, so whatever calls this must be
// registered with at least one Arg.
void fill(Phone& phone, const benchmark::State& state) {
    phone.letTheBackgroundRunFree();
    phone.prepare([&](MyData& data) {
        data = sampleData(lessons);
        regroup(data, state.range());
    });
    phone.open(test::MenuRow::Lessons);
}

// 25 lessons to a topic, as the sample has them.
void fillWithADecade(Phone& phone, int lessonCount) {
    phone.letTheBackgroundRunFree();
    phone.prepare([&](MyData& data) { data = sampleData(lessonCount, decade); });
    phone.open(test::MenuRow::Lessons);
}

// The first paint is not timed: it clears what earlier steps left to draw, so that the event pays
// only for its own frame.
double secondsToPaint(const Action& event) {
    Phone::paint();
    return secondsOf([&] {
        event();
        Phone::paint();
    });
}

using Opener = void (*)(const Context&);

void topics(const Context& context) {
    browser::allTheLessons(context);
}

// Topic 0 holds as many lessons as the argument says, so the list has 1,000 rows at the largest
// one.
void lessonsOfATopic(const Context& context) {
    browser::allTheLessonsToModify(context, 0);
}

// The same lesson that editedLesson reads back; the two must stay in step.
void editor(const Context& context) {
    browser::modifyLesson(context, {0, 0});
}

void topicChooser(const Context& context) {
    browser::viewAllDates(context);
}

void dates(const Context& context) {
    browser::showDates(context, 0);
}

// This runs inside the timed event, so the three fields are set again in each round, before the
// screen opens.
void searchResults(const Context& context) {
    WorkRecord& work = context.myData.work;
    work.newDay3 = sampleDay.day;
    work.newMonth3 = sampleDay.month;
    work.newYear3 = sampleDay.year;
    browser::allTheLessons2(context);
}

void show(Phone& phone, Opener open) {
    phone.stage().runEvent([&] { open(phone.context()); });
}

// The same phone serves all the rounds, and each opens the screen anew without first going back
// from the last.
void holdBuild(benchmark::State& state, Phone& phone, Opener open) {
    holdToMilliseconds(state, limit, [&] { return secondsToPaint([&] { show(phone, open); }); });
}

void buildScreen(benchmark::State& state, Opener open) {
    Phone phone;
    fill(phone, state);
    holdBuild(state, phone, open);
}

// Each of these names has to be shrunk and cut.
void buildScreenOfLongNames(benchmark::State& state, Opener open) {
    // All the names get the same ending, so names that differed before still differ. They are
    // changed in the records before holdBuild first opens the screen.
    const std::string ending = " et ses très nombreuses ramifications dans le système nerveux central";
    Phone phone;
    fill(phone, state);
    for (TopicRecord& topic : phone.myData().work.topic) {
        topic.name += ending;
        for (LessonRecord& lesson : topic.lessons) lesson.name += ending;
    }
    holdBuild(state, phone, open);
}

// What a change leaves to the touch that makes it, and what shows that the app has made it; the app may
// still move the screen after the change, as the picker does.
struct LastTouch {
    Action touch;
    // Asks the store and not the screen. It must be false until the touch, and it holds the phone
    // by reference, so it must not outlive it.
    std::function<bool()> isMade;
};

// Plays a change up to its last touch. `round` counts from 1.
using Change = LastTouch (*)(Phone& phone, int round);

// Nothing but the press and the release, as this is what gets timed; the steps that lead up to it
// use phone.tap.
void touch(Phone& phone, Point point) {
    phone.press(point.x, point.y);
    phone.release();
}

Action touchOf(Phone& phone, Point point) {
    return [&phone, point] { touch(phone, point); };
}

// Finds the OK button while the change is still being prepared, so the search is not timed. The
// text goes into the first field on the screen; at(0) throws if the tap opened none.
Action enter(Phone& phone, Point modifyButton, const std::string& text) {
    phone.tap(modifyButton);
    phone.type(phone.fields().at(0), text);
    return touchOf(phone, phone.find("OK").centre());
}

// The pointer leads into the vector of topics, so it holds only until topics are added, removed or
// moved. It is null if no topic has the name.
const TopicRecord* topicNamed(const Phone& phone, std::string_view name) {
    const auto& topics = phone.myData().work.topic;
    const auto found = std::ranges::find(topics, name, &TopicRecord::name);
    return found == topics.end() ? nullptr : &*found;
}

// Counts over all the topics, so that a lesson that only changed its topic would not pass for a
// deleted one.
std::size_t lessonsIn(const Phone& phone) {
    std::size_t count = 0;
    for (const TopicRecord& topic : phone.myData().work.topic) count += topic.lessons.size();
    return count;
}

// The editor shows the first lesson, which stays in its place unless it moves to another topic.
const LessonRecord& editedLesson(const Phone& phone) {
    return phone.myData().work.topic.at(0).lessons.at(0);
}

// The round is part of the name, or the second round would find its topic already there before the
// touch.
LastTouch renameATopic(Phone& phone, int round) {
    const std::string name = "Renamed " + std::to_string(round);
    return {enter(phone, {880, 350}, name), [&phone, name] { return topicNamed(phone, name) != nullptr; }};
}

// The change is made as the picker finishes closing.
LastTouch recolourATopic(Phone& phone, int round) {
    phone.tap(200, 350);
    // Five pixels further along each round, 455 then 460, to land on another colour than the last;
    // with the same colour, isMade would never turn true.
    phone.tap(450 + 5 * round, 900);
    const StoredColour before = phone.myData().work.topic.at(0).colour;
    return {touchOf(phone, phone.find("OK").centre()),
            [&phone, before] { return !(phone.myData().work.topic.at(0).colour == before); }};
}

// Giving the first topic the name of the second joins them. Each round uses up a topic: 1,000
// lessons at 25 to a topic make 40 topics, enough for 39 rounds.
LastTouch mergeTwoTopics(Phone& phone, int) {
    const std::size_t before = phone.myData().work.topic.size();
    return {enter(phone, {880, 350}, phone.myData().work.topic.at(1).name),
            [&phone, before] { return phone.myData().work.topic.size() < before; }};
}

LastTouch deleteALesson(Phone& phone, int) {
    phone.tap(30, 250);
    phone.tap("Delete");
    // Can be counted after the tap on Delete, since the lesson goes only once the alert is
    // answered.
    const std::size_t before = lessonsIn(phone);
    return {[&phone] { phone.pressAlertButton("Yes"); },
            [&phone, before] { return lessonsIn(phone) < before; }};
}

// The topic must exist already, and must not be the one that holds the lesson, or its count would
// not grow. It is looked up by name at each question, since a pointer kept from before the move
// could have gone stale.
LastTouch moveTo(Phone& phone, const std::string& topic) {
    const std::size_t before = topicNamed(phone, topic)->lessons.size();
    return {enter(phone, {825, 240}, topic),
            [&phone, topic, before] { return topicNamed(phone, topic)->lessons.size() > before; }};
}

// Relies on the names that regroup gives. Rounds count from 1, so the first aims at "Subject 1"
// and not at "Subject 0", where the first lesson starts.
LastTouch moveALesson(Phone& phone, int round) {
    return moveTo(phone, "Subject " + std::to_string(round));
}

// Between two topics that exist, so that no colour picker opens.
LastTouch moveALessonBetweenTopics(Phone& phone, int round) {
    // Odd rounds aim at index 2 and even ones at index 1, so two rounds in a row never aim at the
    // same place. At least three topics are needed.
    return moveTo(phone, phone.myData().work.topic.at(round % 2 == 0 ? 1 : 2).name);
}

LastTouch renameALesson(Phone& phone, int round) {
    const std::string name = "Renamed " + std::to_string(round);
    return {enter(phone, {850, 490}, name), [&phone, name] { return editedLesson(phone).name == name; }};
}

LastTouch redateALesson(Phone& phone, int round) {
    // Round 1 types 2, round 2 types 1, and so on: each differs from the last, and both days exist
    // in every month.
    const std::string day = std::to_string(1 + round % 2);
    return {enter(phone, {700, 740}, day),
            [&phone, day] { return editedLesson(phone).firstDay.text() == day; }};
}

LastTouch chooseAList(Phone& phone, int round) {
    // Optional, as a lesson may have no list; the comparison also sees a change from none to one.
    const std::optional<std::string> before = editedLesson(phone).listName;
    // The two rows take turns, because touching the row chosen in the round before would change
    // nothing.
    return {touchOf(phone, {150, round % 2 == 0 ? 1177.0 : 1327.0}),
            [&phone, before] { return editedLesson(phone).listName != before; }};
}

// What the app waits for by design before it answers: the busy overlay's delay, or the picker's closing.
Milliseconds designedWait(Change change) {
    // Told apart by the address of the function, so a new change with another wait needs a case
    // here, or its limit will be wrong.
    return change == recolourATopic ? Tween{}.duration : busyDelay;
}

// From the touch to the frame that shows the change, the designed wait included; the save follows, and the
// next round begins once it is on disk.
void holdChange(benchmark::State& state, Phone& phone, Opener open, Change change, double limitMs) {
    const auto waited = designedWait(change).count();
    // The wait is added to the limit and not taken off the time, so the label shows what the user
    // really waits.
    const double limit = static_cast<double>(waited) + limitMs;
    const std::string ofDesignedWait = " (" + std::to_string(waited) + " of designed wait)";
    measureOrSay(state, limitText(limit) + " ms" + ofDesignedWait, [&] {
        // Opened once: each round starts from the screen and the store that the round before left.
        show(phone, open);
        int round = 0;
        std::vector<double> times;
        for (auto _ : state) {
            const auto [lastTouch, isMade] = change(phone, ++round);
            // Without this check, a change made too early would be reported as a very fast one.
            if (isMade()) throw std::logic_error("The change was made before its last touch");
            // Draws what the preparation left, so that it is not counted after the touch.
            Phone::paint();
            const auto touched = RealClock::now();
            lastTouch();
            Phone::paint();
            // The time is kept in seconds both for the library and, through the reference that
            // emplace_back returns, for the median below.
            state.SetIterationTime(times.emplace_back(test::secondsUntil(phone, touched, isMade)));
            phone.settle();
            test::waitUntilSaved(phone);
        }
        labelWithTarget(state, median(times) * 1000, limit, " ms from the touch", ofDesignedWait);
    });
}

void saveAndRefresh(benchmark::State& state, Opener open, Change change) {
    Phone phone;
    fill(phone, state);
    holdChange(state, phone, open, change, limit);
}

// The number of lessons comes from the capture and not from state.range(), so these benchmarks
// need no Arg.
void saveAndRefreshAmong(benchmark::State& state, int lessonCount, double limitMs, Opener open,
                         Change change) {
    Phone phone;
    fillWithADecade(phone, lessonCount);
    holdChange(state, phone, open, change, limitMs);
}

void usualTopics(benchmark::internal::Benchmark* benchmark) {
    timedBySteps(benchmark->ArgName("lessonsPerTopic")->Arg(25));
}

// Adds the two extremes, 1,000 topics of one lesson and one topic of 1,000, to the usual 40 topics
// of 25.
void anyTopics(benchmark::internal::Benchmark* benchmark) {
    usualTopics(benchmark->Arg(1)->Arg(lessons));
}

BENCHMARK_CAPTURE(buildScreen, topics, topics)->Apply(anyTopics);
BENCHMARK_CAPTURE(buildScreen, lessonsOfATopic, lessonsOfATopic)->Apply(anyTopics);
BENCHMARK_CAPTURE(buildScreen, editor, editor)->Apply(usualTopics);
BENCHMARK_CAPTURE(buildScreen, topicChooser, topicChooser)->Apply(anyTopics);
BENCHMARK_CAPTURE(buildScreen, dates, dates)->Apply(anyTopics);
BENCHMARK_CAPTURE(buildScreen, searchResults, searchResults)->Apply(anyTopics);
BENCHMARK_CAPTURE(buildScreenOfLongNames, lessonsOfATopic, lessonsOfATopic)->Apply(anyTopics);
BENCHMARK_CAPTURE(buildScreenOfLongNames, topicChooser, topicChooser)->Apply(anyTopics);

BENCHMARK_CAPTURE(saveAndRefresh, renameATopic, topics, renameATopic)->Apply(anyTopics);
BENCHMARK_CAPTURE(saveAndRefresh, recolourATopic, topics, recolourATopic)->Apply(anyTopics);
// Not with 1,000 to a topic: that leaves a single topic, and mergeTwoTopics needs a second.
BENCHMARK_CAPTURE(saveAndRefresh, mergeTwoTopics, topics, mergeTwoTopics)->Apply(usualTopics)->Arg(1);
// Not with one to a topic, where the first deletion would already empty the list.
BENCHMARK_CAPTURE(saveAndRefresh, deleteALesson, lessonsOfATopic, deleteALesson)
    ->Apply(usualTopics)
    ->Arg(lessons);
BENCHMARK_CAPTURE(saveAndRefresh, moveALesson, editor, moveALesson)->Apply(usualTopics);
BENCHMARK_CAPTURE(saveAndRefresh, renameALesson, editor, renameALesson)->Apply(usualTopics);
BENCHMARK_CAPTURE(saveAndRefresh, redateALesson, editor, redateALesson)->Apply(usualTopics);
BENCHMARK_CAPTURE(saveAndRefresh, chooseAList, editor, chooseAList)->Apply(usualTopics);

// A frame at 10,000 lessons for the first four, 50 ms for the work of the others; 100 ms for each at 50,000.
BENCHMARK_CAPTURE(saveAndRefreshAmong, renameATopicAmong10000, 10'000, 16, topics, renameATopic)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, renameATopicAmong50000, 50'000, 100, topics, renameATopic)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, recolourATopicAmong10000, 10'000, 16, topics, recolourATopic)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, recolourATopicAmong50000, 50'000, 100, topics, recolourATopic)
    ->Apply(timedBySteps);
// moveALesson does not fit here: its names come from regroup, which fillWithADecade does not call.
BENCHMARK_CAPTURE(saveAndRefreshAmong, moveALessonAmong10000, 10'000, 16, editor, moveALessonBetweenTopics)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, moveALessonAmong50000, 50'000, 100, editor, moveALessonBetweenTopics)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, deleteALessonAmong10000, 10'000, 16, lessonsOfATopic, deleteALesson)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, deleteALessonAmong50000, 50'000, 100, lessonsOfATopic, deleteALesson)
    ->Apply(timedBySteps);
// 10,000 lessons at 25 to a topic make 400 topics, and each round takes one away.
BENCHMARK_CAPTURE(saveAndRefreshAmong, mergeTwoTopicsAmong10000, 10'000, 50, topics, mergeTwoTopics)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, mergeTwoTopicsAmong50000, 50'000, 100, topics, mergeTwoTopics)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, renameALessonAmong10000, 10'000, 50, editor, renameALesson)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, renameALessonAmong50000, 50'000, 100, editor, renameALesson)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, redateALessonAmong10000, 10'000, 50, editor, redateALesson)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, redateALessonAmong50000, 50'000, 100, editor, redateALesson)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, chooseAListAmong10000, 10'000, 50, editor, chooseAList)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, chooseAListAmong50000, 50'000, 100, editor, chooseAList)
    ->Apply(timedBySteps);

}  // namespace
}  // namespace varuno
