#include "store/disk/SetAside.h"

#include <algorithm>
#include <utility>

namespace varuno {
namespace {

constexpr int mostCopies = 10'000;

}  // namespace

std::string markedName(std::string_view name, std::string_view mark, int copy) {
    std::string marked = std::string(name) + "." + std::string(mark);
    return copy > 1 ? marked + std::to_string(-copy) : marked;
}

std::optional<int> freeCopyFor(std::span<const std::string_view> names, const Documents& documents,
                               std::string_view mark) {
    for (int copy = 1; copy <= mostCopies; ++copy) {
        if (std::ranges::none_of(
                names, [&](std::string_view name) { return documents.exists(markedName(name, mark, copy)); }))
            return copy;
    }
    return std::nullopt;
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
    moved.push_back({std::string(name), std::move(*newName)});
    return {};
}

}  // namespace varuno
