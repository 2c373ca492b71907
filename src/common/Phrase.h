// A text that the user reads, in both languages.
#pragma once

#include <string_view>

#include "store/WorkRecord.h"

namespace varuno {

struct Phrase {
    std::string_view english;
    std::string_view french = english;

    constexpr std::string_view in(Language language) const {
        return language == Language::French ? french : english;
    }
};

}  // namespace varuno
