// The list editor, played on the phone from the touch to the painted screen.
#include <stdexcept>

#include "SampleData.h"
#include "Targets.h"
#include "common/Overlays.h"
#include "support/Phone.h"

namespace varuno {
namespace {

constexpr Point firstModifyButton{115, 515};
constexpr Point firstJ{425, 750};
constexpr Point modifyJButton{445, 675};
constexpr Point valueOk{540, 900};

// Gives the work that the busy overlay hides: the recomputation, the save, the editor and the home pages.
double secondsToModifyFirstJ(test::Phone& phone, const std::string& value) {
    phone.tap(firstJ);
    phone.tap(modifyJButton);
    phone.type(phone.fields().at(0), value);
    phone.press(valueOk.x, valueOk.y);
    phone.release();
    phone.paint();
    const double seconds = secondsOf([&] {
        phone.wait(busyDelay);
        phone.paint();
    });
    if (phone.myData().listOfJs[0].days[0].text() != value) throw std::logic_error("The J has not changed");
    return seconds;
}

void holdJEdits(benchmark::State& state, int lessons, int days, double limit) {
    test::Phone phone;
    phone.letTheBackgroundRunFree();
    phone.prepare([&](MyData& data) { data = sampleData(lessons, days); });
    phone.open(test::MenuRow::MyLists);
    phone.tap(firstModifyButton);
    int edits = 0;
    holdToMilliseconds(state, limit, [&] {
        const double seconds = secondsToModifyFirstJ(phone, ++edits % 2 == 0 ? "2" : "3");
        phone.settle();
        return seconds;
    });
}

void editAJOf1000Lessons(benchmark::State& state) {
    holdJEdits(state, 1000, 120, 50);
}
BENCHMARK(editAJOf1000Lessons)->Apply(timedBySteps);

void editAJOfADecade(benchmark::State& state, int lessons, double limit) {
    holdJEdits(state, lessons, decade, limit);
}
BENCHMARK_CAPTURE(editAJOfADecade, 10000, 10'000, 50)->Apply(timedBySteps);
BENCHMARK_CAPTURE(editAJOfADecade, 50000, 50'000, 100)->Apply(timedBySteps);

}  // namespace
}  // namespace varuno
