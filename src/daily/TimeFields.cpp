/*
 * Shows a white bar with four number fields, their labels and a round OK button. The fields start
 * from a copy of the slot, typed_, and write into it, so the stored slot is untouched while the
 * user types. OK hands that copy to the listener, which has to check it, as nothing is checked
 * here.
 */
#include "daily/TimeFields.h"

#include <array>

#include "common/Buttons.h"
#include "common/Frames.h"
#include "daily/Texts.h"
#include "platform/TextField.h"

namespace varuno::daily {
namespace {

constexpr double barWidth = 980;
constexpr double barHeight = 75;
constexpr double todaysEmptyBarHeight = 85;
constexpr double barDrop = 10;

struct Field {
    double x;
    // A pointer to member lets one loop tie each field to its own part of the slot.
    NumberOrText TimeSlot::*value;
    std::string_view example;
};

// In reading order; together the examples show 09h00 - 10h45.
constexpr std::array<Field, 4> fields{{{135, &TimeSlot::hour, "09"},
                                       {285, &TimeSlot::minute, "00"},
                                       {575, &TimeSlot::hour1, "10"},
                                       {725, &TimeSlot::minute1, "45"}}};
constexpr Size fieldSize{100, 100};
constexpr int digits = 2;
constexpr double underlineDrop = 65;

constexpr double startHoursX = 205;
constexpr double startMinutesX = 395;
constexpr double dashX = 475;
constexpr double endHoursX = 650;
constexpr double todaysFilledEndHoursX = 645;
constexpr double endMinutesX = 835;
constexpr double gapBeforeOk = 30;

}  // namespace

TimeFields::TimeFields(Group& parent, const Context& context, const TimeFieldsLook& look,
                       const std::optional<TimeSlot>& slot, const Listener& onOk)
    : View(parent, context), position_(look.position), typed_(slot.value_or(TimeSlot{})) {
    const bool isToday = look.day == Day::Today;
    addRectangle(
        *this, {grid_.at(Grid::width / 2, position_ + barDrop),
                grid_.size({barWidth, isToday && !slot ? todaysEmptyBarHeight : barHeight}), palette::white});
    // The examples appear only for a new slot. In an existing one, a field that the user empties
    // stays blank and shows no example time.
    for (const Field& field : fields) openField(field.x, typed_.*field.value, slot ? "" : field.example);

    writeLabel(startHoursX, texts::hours);
    writeLabel(startMinutesX, texts::minutes);
    addText(*this,
            {say(texts::dash), grid_.at(dashX, position_), font(FontSize::size70), palette::dashOrange});
    writeLabel(isToday && slot ? todaysFilledEndHoursX : endHoursX, texts::hours);
    // The button follows the label's measured right edge, which depends on the font, and not a
    // fixed x.
    const double labelsEnd = writeLabel(endMinutesX, texts::minutes).bounds().right();

    addRoundOk(*this, context,
               {labelsEnd + grid_.x(gapBeforeOk) + grid_.y(roundOkRadius), grid_.y(position_)},
               palette::yellow, [this, onOk] { onOk(typed_); });
}

// `value` must be a part of typed_: the field's callback keeps the reference for as long as the
// field exists, so a local variable would dangle.
void TimeFields::openField(double x, NumberOrText& value, std::string_view placeholder) {
    addTextField(*this,
                 {grid_.at(x, position_), grid_.size(fieldSize), value.text(), placeholder, Keyboard::Number,
                  Align::Centre, digits},
                 [&value](const std::string& text) { value = text; });
    addUnderline(*this, grid_, grid_.at(x, position_ + underlineDrop), grid_.x(fieldSize.width));
}

Text& TimeFields::writeLabel(double x, const Phrase& label) {
    return addText(*this, {say(label), grid_.at(x, position_), font(FontSize::size50), palette::red});
}

}  // namespace varuno::daily
