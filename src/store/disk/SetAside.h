// Moves a file that the app cannot use out of the way, under a name that no other file bears.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Documents.h"

namespace varuno {

struct MovedFile {
    std::string name;
    std::string newName;
    // Why its bytes did not make its record, when the user can be told more than that.
    std::error_code reason{};
};

// "kept" for the first copy, then "kept-2" and so on.
std::string numbered(std::string_view name, int copy);

// The first copy, from 1, that `isFree` takes; nothing when every one is taken.
std::optional<int> firstFreeCopy(const std::function<bool(int)>& isFree);

// "work.json.damaged" for the first copy, then "work.json.damaged-2" and so on.
std::string markedName(std::string_view name, std::string_view mark, int copy);

// The first copy whose marked name none of `names` bears yet: an earlier one is never replaced. Nothing when
// every name is taken.
std::optional<int> freeCopyFor(std::span<const std::string_view> names, const Documents& documents,
                               std::string_view mark);

std::optional<std::string> freeNameFor(std::string_view name, const Documents& documents,
                                       std::string_view mark = "damaged");

// Renames the file to the first free name and tells it in `moved`.
std::error_code setAside(Documents& documents, std::string_view name, std::vector<MovedFile>& moved);

}  // namespace varuno
