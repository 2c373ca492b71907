/*
 * Times two outcomes of pressing OK on the new-lesson page: a lesson added under a known topic,
 * and the colour picker opened by a new one. Filling in the form and letting the screen come to
 * rest stay outside the figures.
 */
#include "Student.h"
#include "Targets.h"

namespace varuno::test {
namespace {

void holdAddition(benchmark::State& state, Student& phone, double limit) {
    holdToMilliseconds(state, limit, [&] {
        // Takes a topic the store already has, so that no colour is asked for.
        phone.fillInLesson(phone.myData().work.topic.front().name);
        const double seconds = secondsOf([&] { phone.pressOk(); }) + phone.secondsToWaitAndPaint(10ms);
        phone.wait(2000ms);
        return seconds;
    });
}

void addALessonAmong1000(benchmark::State& state) {
    Student phone;
    holdAddition(state, phone, 50);
}
BENCHMARK(addALessonAmong1000)->Apply(timedBySteps);

void addALessonAmongADecade(benchmark::State& state, int lessons, double limit) {
    Student phone(lessons, decade);
    holdAddition(state, phone, limit);
}
BENCHMARK_CAPTURE(addALessonAmongADecade, 10000, 10'000, 16)->Apply(timedBySteps);
BENCHMARK_CAPTURE(addALessonAmongADecade, 50000, 50'000, 100)->Apply(timedBySteps);

// Up to the first frame that shows the blurred backdrop.
void openTheColourPicker(benchmark::State& state) {
    Student phone;
    holdToMilliseconds(state, 50, [&] {
        // The count of topics is part of the name, so once a round has added its topic the next
        // round gets a new name.
        phone.fillInLesson("Topic after " + std::to_string(phone.myData().work.topic.size()));
        phone.pressOk();
        const double seconds = phone.secondsToWaitAndPaint(30ms);
        phone.settle();
        phone.tap("OK");
        phone.wait(2000ms);
        return seconds;
    });
}
BENCHMARK(openTheColourPicker)->Apply(timedBySteps);

}  // namespace
}  // namespace varuno::test
