/*
 * Finds a free name by probing the folder from copy 1 upwards, so no counter is stored, and
 * renames the file only once such a name is found.
 */
#include "store/disk/SetAside.h"

#include <algorithm>
#include <utility>

namespace varuno {
namespace {

constexpr int mostCopies = 10'000;

}  // namespace

std::string numbered(std::string_view name, int copy) {
    // The minus sign of the negated number serves as the hyphen: copy 2 of "kept" gives "kept-2".
    return copy > 1 ? std::string(name) + std::to_string(-copy) : std::string(name);
}

std::optional<int> firstFreeCopy(const std::function<bool(int)>& isFree) {
    // The bound ends the search when every copy is taken; setAside then gives file_exists and
    // renames nothing.
    for (int copy = 1; copy <= mostCopies; ++copy) {
        if (isFree(copy)) return copy;
    }
    return std::nullopt;
}

std::string markedName(std::string_view name, std::string_view mark, int copy) {
    return numbered(std::string(name) + "." + std::string(mark), copy);
}

std::optional<int> freeCopyFor(std::span<const std::string_view> names, const Documents& documents,
                               std::string_view mark) {
    return firstFreeCopy([&](int copy) {
        // One number must be free for all the names together: a single taken name rules that copy
        // out for the others too.
        return std::ranges::none_of(
            names, [&](std::string_view name) { return documents.exists(markedName(name, mark, copy)); });
    });
}

std::optional<std::string> freeNameFor(std::string_view name, const Documents& documents,
                                       std::string_view mark) {
    const auto copy = freeCopyFor({&name, 1}, documents, mark);
    return copy ? std::optional(markedName(name, mark, *copy)) : std::nullopt;
}

std::error_code setAside(Documents& documents, std::string_view name, std::vector<MovedFile>& moved) {
    auto newName = freeNameFor(name, documents);
    if (!newName) return std::make_error_code(std::errc::file_exists);
    if (const auto error = documents.rename(name, *newName)) return error;
    // Told only after the rename has succeeded, so a failure leaves `moved` unchanged.
    moved.push_back({std::string(name), std::move(*newName)});
    return {};
}

}  // namespace varuno
