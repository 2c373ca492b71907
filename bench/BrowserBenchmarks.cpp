// The screens of topics and lessons over 1,000 lessons, from the event to the painted screen.
#include <stdexcept>

#include "SampleData.h"
#include "Targets.h"
#include "browser/Screens.h"
#include "common/Overlays.h"
#include "store/LessonEdits.h"
#include "support/Phone.h"

namespace varuno {
namespace {

using test::Phone;

constexpr int lessons = 1000;
constexpr double limit = 50;
constexpr Milliseconds frame = 16ms;

// In the order of the store, that many to a topic.
void regroup(MyData& data, std::int64_t lessonsPerTopic) {
    for (int moved = 0; moved < lessons; ++moved)
        moveLesson(data, {0, 0}, "Subject " + std::to_string(moved / lessonsPerTopic));
}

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

void lessonsOfATopic(const Context& context) {
    browser::allTheLessonsToModify(context, 0);
}

void editor(const Context& context) {
    browser::modifyLesson(context, {0, 0});
}

void topicChooser(const Context& context) {
    browser::viewAllDates(context);
}

void dates(const Context& context) {
    browser::showDates(context, 0);
}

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
    const std::string ending = " et ses très nombreuses ramifications dans le système nerveux central";
    Phone phone;
    fill(phone, state);
    for (TopicRecord& topic : phone.myData().work.topic) {
        topic.name += ending;
        for (LessonRecord& lesson : topic.lessons) lesson.name += ending;
    }
    holdBuild(state, phone, open);
}

// Plays a change up to its last touch, after which only time has to pass. `round` counts from 1.
using Change = void (*)(Phone& phone, int round);

void touch(Phone& phone, Point point) {
    phone.press(point.x, point.y);
    phone.release();
}

void enter(Phone& phone, Point modifyButton, const std::string& text) {
    phone.tap(modifyButton);
    phone.type(phone.fields().at(0), text);
    touch(phone, phone.find("OK").centre());
}

void renameATopic(Phone& phone, int round) {
    enter(phone, {880, 350}, "Renamed " + std::to_string(round));
}

// The change is made as the picker finishes closing; the frames before that are not its work.
void recolourATopic(Phone& phone, int round) {
    phone.tap(200, 350);
    phone.tap(450 + 5 * round, 900);
    touch(phone, phone.find("OK").centre());
    phone.wait(Tween{}.duration - 1ms);
}

void mergeTwoTopics(Phone& phone, int) {
    enter(phone, {880, 350}, phone.myData().work.topic.at(1).name);
}

void deleteALesson(Phone& phone, int) {
    phone.tap(30, 250);
    phone.tap("Delete");
    phone.pressAlertButton("Yes");
}

void moveALesson(Phone& phone, int round) {
    enter(phone, {825, 240}, "Subject " + std::to_string(round));
}

// Between two topics that exist, so that no colour picker opens.
void moveALessonBetweenTopics(Phone& phone, int round) {
    enter(phone, {825, 240}, phone.myData().work.topic.at(round % 2 == 0 ? 1 : 2).name);
}

void renameALesson(Phone& phone, int round) {
    enter(phone, {850, 490}, "Renamed " + std::to_string(round));
}

void redateALesson(Phone& phone, int round) {
    enter(phone, {700, 740}, std::to_string(1 + round % 2));
}

void chooseAList(Phone& phone, int round) {
    touch(phone, {150, round % 2 == 0 ? 1177.0 : 1327.0});
}

// The save may follow the painted answer, so the files are checked once it has had its time.
void holdChange(benchmark::State& state, Phone& phone, Opener open, Change change, double limitMs,
                Milliseconds answerAfter = busyDelay) {
    show(phone, open);
    int round = 0;
    holdToMilliseconds(state, limitMs, [&] {
        const auto before = phone.myData().work.topic;
        change(phone, ++round);
        const double seconds = secondsToPaint([&] { phone.wait(answerAfter); });
        phone.settle();
        if (phone.saved().work.topic == before) throw std::logic_error("Nothing has changed");
        return seconds;
    });
}

void saveAndRefresh(benchmark::State& state, Opener open, Change change) {
    Phone phone;
    fill(phone, state);
    holdChange(state, phone, open, change, limit);
}

// Up to the painted answer: the busy overlay's work, or the frame that ends the colour picker.
void saveAndRefreshAmong(benchmark::State& state, int lessonCount, double limitMs, Opener open,
                         Change change) {
    Phone phone;
    fillWithADecade(phone, lessonCount);
    const Milliseconds answerAfter = change == recolourATopic ? frame : busyDelay;
    holdChange(state, phone, open, change, limitMs, answerAfter);
}

void usualTopics(benchmark::internal::Benchmark* benchmark) {
    timedBySteps(benchmark->ArgName("lessonsPerTopic")->Arg(25));
}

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
BENCHMARK_CAPTURE(saveAndRefresh, mergeTwoTopics, topics, mergeTwoTopics)->Apply(usualTopics)->Arg(1);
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
BENCHMARK_CAPTURE(saveAndRefreshAmong, moveALessonAmong10000, 10'000, 16, editor, moveALessonBetweenTopics)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, moveALessonAmong50000, 50'000, 100, editor, moveALessonBetweenTopics)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, deleteALessonAmong10000, 10'000, 16, lessonsOfATopic, deleteALesson)
    ->Apply(timedBySteps);
BENCHMARK_CAPTURE(saveAndRefreshAmong, deleteALessonAmong50000, 50'000, 100, lessonsOfATopic, deleteALesson)
    ->Apply(timedBySteps);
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
