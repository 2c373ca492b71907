// A stored yes or no that may also be absent, and then is neither.
#pragma once

#include <concepts>
#include <optional>

namespace varuno {

class Flag {
public:
    Flag() = default;
    // A template, so that the text "false" cannot slip in as a pointer that is true.
    Flag(std::same_as<bool> auto value) : value_(value) {}

    bool isTrue() const { return value_ == true; }
    bool isFalse() const { return value_ == false; }
    bool isAbsent() const { return !value_.has_value(); }

    bool operator==(const Flag&) const = default;

private:
    std::optional<bool> value_;
};

}  // namespace varuno
