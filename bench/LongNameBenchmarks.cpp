// A pasted name of 10,000 letters without a space, on the screens that wrap it or offer it.
#include <string>

#include "Targets.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

// The points below are places on the phone's screen where the measured taps land.
constexpr Point firstModifyButton{115, 515};
constexpr Point editorOk{540, 1800};
constexpr Point moreButton{740, 410};
constexpr Point firstTopic{120, 420};

struct PhoneWithLongNames : Phone {
    PhoneWithLongNames() {
        prepare([](MyData& data) {
            // The one name serves the first J list and both texts of the added lesson, so both
            // benchmarks meet it.
            const std::string name(10'000, 'w');
            data.listOfJs.front().name = name;
            test::addLesson(data, name, name, startDay);
        });
    }

    double secondsToTap(Point point) {
        // Paints whatever is still pending first, so that the figure holds only what the tap
        // itself causes.
        paint();
        const double seconds = secondsOf([&] {
            press(point.x, point.y);
            release();
            paint();
        });
        // What the tap leaves running is finished outside the figure.
        settle();
        return seconds;
    }
};

void openAndLeaveAListWithALongName(benchmark::State& state) {
    PhoneWithLongNames phone;
    phone.open(MenuRow::MyLists);
    holdToMilliseconds(state, 50, [&] {
        // A statement of its own, as the operands of + have no fixed order. The second tap must
        // lead back, because the next round starts with this one again.
        const double opening = phone.secondsToTap(firstModifyButton);
        return opening + phone.secondsToTap(editorOk);
    });
}
BENCHMARK(openAndLeaveAListWithALongName)->Apply(timedBySteps);

void pickATopicWithALongName(benchmark::State& state) {
    PhoneWithLongNames phone;
    phone.showPage(HomePage::NewLesson);
    holdToMilliseconds(state, 50, [&] {
        const double opening = phone.secondsToTap(moreButton);
        return opening + phone.secondsToTap(firstTopic);
    });
}
BENCHMARK(pickATopicWithALongName)->Apply(timedBySteps);

}  // namespace
}  // namespace varuno::test
