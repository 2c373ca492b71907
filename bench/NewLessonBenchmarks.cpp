#include <string>

#include "SampleData.h"
#include "Targets.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

constexpr Point okButton{925, 1110};

// A student with that many lessons, on the new-lesson page.
struct Student : Phone {
    explicit Student(int lessons = 1000, int days = 120) {
        prepare([&](MyData& data) { data = sampleData(lessons, days); });
        showPage(HomePage::NewLesson);
    }

    // A lesson that is due today.
    void fillInLesson(const std::string& topic) {
        type(fields().at(0), topic);
        type(fields().at(1), "Measured " + std::to_string(myData().work.totalNumberOfLessons));
        type(fields().at(2), std::to_string(daysAgo(2).day));
        paint();
    }

    void pressOk() {
        press(okButton.x, okButton.y);
        release();
    }

    double secondsToWaitAndPaint(Milliseconds duration) {
        return secondsOf([&] {
            wait(duration);
            paint();
        });
    }
};

void holdAddition(benchmark::State& state, Student& phone, double limit) {
    holdToMilliseconds(state, limit, [&] {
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
