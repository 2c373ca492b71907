// The day, month and year fields of a date on one line, with their slashes and underlines.
#pragma once

#include <optional>

#include "common/View.h"

namespace varuno {

// In design units.
struct DateFieldsLook {
    double y = 0;
    // The centre of the day field; the rest follows to its right.
    double dayX = 158;
    double yearWidth = 400;
    // Of the day's and the year's underlines from their fields.
    double underlineShift = 0;
};

class DateFields : public View {
public:
    // Draws the slashes and the underlines; the native fields come and go with open() and close().
    DateFields(Group& parent, const Context& context, const DateFieldsLook& look);

    // The fields show the three buffers, and each edit goes into its buffer as the text typed.
    void open(NumberOrText& day, NumberOrText& month, NumberOrText& year,
              std::optional<DateParts> placeholder = std::nullopt);
    void close() { fields_.clear(); }

private:
    struct Part {
        double x;
        double width;
        int digits;
        Align align;
    };

    void openPart(const Part& part, NumberOrText& buffer, std::optional<int> placeholder);

    double y_;
    Part day_;
    Part month_;
    Part year_;
    Group& fields_;
};

}  // namespace varuno
