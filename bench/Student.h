// A student with a store of any size on the new-lesson page, and the touches of an addition.
#pragma once

#include <string>

#include "SampleData.h"
#include "Targets.h"
#include "support/Phone.h"

namespace varuno::test {

inline constexpr Point okButton{925, 1110};

// A student with that many lessons, on the new-lesson page.
struct Student : Phone {
    explicit Student(int lessons = 1000, int days = 120) : Student(PhoneSetup{}) {
        prepare([&](MyData& data) { data = sampleData(lessons, days); });
        showPage(HomePage::NewLesson);
    }

    explicit Student(const PhoneSetup& setup) : Phone(setup) {
        // As on the phone, the files are written while the frames go on.
        letTheBackgroundRunFree();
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

}  // namespace varuno::test
