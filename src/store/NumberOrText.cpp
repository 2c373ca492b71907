/*
 * Reads a value's kept spelling as an int on demand, so the text stays the one source of the
 * number.
 */
#include "store/NumberOrText.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace varuno {

NumberOrText NumberOrText::printedNumber(std::string printed) {
    NumberOrText number(std::move(printed));
    number.form_ = Form::Number;
    return number;
}

std::optional<int> NumberOrText::wholeNumber() const {
    const auto isDigit = [](char character) { return character >= '0' && character <= '9'; };
    if (text_.empty() || !std::ranges::all_of(text_, isDigit)) return std::nullopt;
    int value = 0;
    const auto parsed = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    // Only digits get here, so the one error left is overflow: "99999999999" gives the largest
    // int.
    return parsed.ec == std::errc{} ? value : std::numeric_limits<int>::max();
}

void NumberOrText::dropLeadingZero() {
    // The assignment changes the form too: "07" becomes the number 7, while "00" and "007" stay
    // texts.
    if (text_.size() == 2 && text_[0] == '0' && text_[1] >= '1' && text_[1] <= '9') *this = text_[1] - '0';
}

}  // namespace varuno
