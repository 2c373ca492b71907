// One topic on the topics screen: its name and three buttons, in a frame of its colour.
#pragma once

#include <string_view>

#include "common/View.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace varuno::browser {

// Its origin is the left end of its name line.
class TopicRow : public View {
public:
    // Below the name line, in design units.
    static constexpr double buttonLine = 100;

    struct Listeners {
        Action onChangeColour;
        Action onViewLessons;
        Action onChangeName;
    };

    TopicRow(Group& parent, const Context& context, const TopicRecord& topic, Listeners listeners);

    void setName(std::string_view name);
    void setColour(Colour colour);

private:
    void addButton(const Phrase& label, const Box& box, Colour colour, Action onRelease);

    Shape& frame_;
    Text& name_;
};

}  // namespace varuno::browser
