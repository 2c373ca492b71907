// A value that is computed with as a number, and shown and stored the way it was typed.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace varuno {

// Assign an int for a number, a string for a typed text, {} for absent.
class NumberOrText {
public:
    NumberOrText() = default;
    NumberOrText(int number) : form_(Form::Number), text_(std::to_string(number)) {}
    NumberOrText(std::string typed) : form_(Form::Text), text_(std::move(typed)) {}
    NumberOrText(const char* typed) : NumberOrText(std::string(typed)) {}

    // Any JSON number, given as it is printed.
    static NumberOrText printedNumber(std::string printed);

    bool isAbsent() const { return form_ == Form::Absent; }
    bool isNumber() const { return form_ == Form::Number; }

    // Absent, or a text without a character.
    bool empty() const { return text_.empty(); }

    // What to show; empty when absent.
    const std::string& text() const { return text_; }

    // Nothing unless the text is digits only. A value too large for an int gives the largest int.
    std::optional<int> wholeNumber() const;

    // Turns the texts "01" to "09" into the numbers 1 to 9.
    void dropLeadingZero();

    // Compares form and spelling: 7, "7" and "07" all differ.
    bool operator==(const NumberOrText&) const = default;

private:
    enum class Form { Absent, Number, Text };

    Form form_ = Form::Absent;
    std::string text_;
};

}  // namespace varuno
