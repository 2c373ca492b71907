// The editing row of a time slot: four number fields and a round OK over a lesson's line.
#pragma once

#include <functional>
#include <optional>

#include "common/View.h"
#include "platform/Text.h"

namespace varuno::daily {

struct TimeFieldsLook {
    // The fields' line, in design units.
    double position = 0;
    Day day = Day::Today;
};

class TimeFields : public View {
public:
    using Listener = std::function<void(const TimeSlot& typed)>;

    // Without a slot the fields are empty and show an example.
    TimeFields(Group& parent, const Context& context, const TimeFieldsLook& look,
               const std::optional<TimeSlot>& slot, const Listener& onOk);

private:
    void openField(double x, NumberOrText& value, std::string_view placeholder);
    Text& writeLabel(double x, const Phrase& label);

    double position_;
    TimeSlot typed_;
};

}  // namespace varuno::daily
