#include <string>

#include "SampleData.h"
#include "Targets.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

constexpr Point okButton{925, 1110};

// A student with 1,000 lessons, on the new-lesson page.
struct Student : Phone {
    Student() {
        prepare([](MyData& data) { data = sampleData(1000); });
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

void addALessonAmong1000(benchmark::State& state) {
    Student phone;
    holdToMilliseconds(state, 50, [&] {
        phone.fillInLesson(phone.myData().work.topic.front().name);
        const double seconds = secondsOf([&] { phone.pressOk(); }) + phone.secondsToWaitAndPaint(10ms);
        phone.wait(2000ms);
        return seconds;
    });
}
BENCHMARK(addALessonAmong1000)->Apply(timedBySteps);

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
