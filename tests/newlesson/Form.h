// The new-lesson form and the colour picker as a test's finger knows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/Phone.h"

namespace varuno::test {

using Strings = std::vector<std::string>;

inline constexpr Point okButton{925, 1110};
inline constexpr Point moreButton{740, 410};
inline constexpr Point secondList{150, 1650};

// A phone that shows the new-lesson page.
class Form : public Phone {
public:
    explicit Form(const PhoneSetup& setup = {}) : Phone(setup) { showPage(HomePage::NewLesson); }

    void startWith(std::string_view topic, std::string_view lesson) {
        addLesson(topic, lesson, startDay);
        showPage(HomePage::NewLesson);
    }

    // Types into the fields in their order, from the topic on.
    void fill(const Strings& values) {
        for (std::size_t index = 0; index < values.size(); ++index) type(fields().at(index), values[index]);
    }

    Strings values() const {
        Strings values;
        for (const Seen& field : fields()) values.push_back(field.text);
        return values;
    }

    // Lets no time pass.
    void click(Point point) {
        press(point.x, point.y);
        release();
    }

    double tickY() const { return find("tick 2.png").centre().y; }

    // A point of the open picker, given in sides of its square from the square's top left corner.
    Point inPicker(double x, double y) const {
        const Size screen = stage().display().content;
        return grid().unitsOf(Point{screen.width, screen.height} * 0.5 +
                              Point{x - 0.575, y - 0.575} * (0.4 * screen.width));
    }
};

inline const Strings blankForm{"", "", "15", "3", "2027"};

}  // namespace varuno::test
