// The members of a stored record that this version does not read, kept for the next save.
#pragma once

#include <string>
#include <vector>

namespace varuno {

struct UnknownMember {
    std::string name;
    std::string json;

    bool operator==(const UnknownMember&) const = default;
};

// Nearly always empty, so it costs nothing to copy.
using UnknownMembers = std::vector<UnknownMember>;

}  // namespace varuno
