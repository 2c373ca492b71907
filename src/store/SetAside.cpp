/*
 * Renames a file to a marked name that is still free and appends the move to the caller's list.
 * When no name is free or the rename fails, it returns an error and the list stays as it was.
 */
#include "store/SetAside.h"

#include <utility>

namespace varuno {
namespace {

constexpr int mostCopies = 10'000;

}  // namespace

std::optional<std::string> freeNameFor(std::string_view name, const Documents& documents,
                                       std::string_view mark) {
    const std::string marked = std::string(name) + "." + std::string(mark);
    for (int copy = 1; copy <= mostCopies; ++copy) {
        // The minus sign serves as the hyphen: copy 2 adds "-2", copy 1 adds nothing.
        std::string newName = marked + (copy > 1 ? std::to_string(-copy) : "");
        if (!documents.exists(newName)) return newName;
    }
    return std::nullopt;
}

std::error_code setAside(Documents& documents, std::string_view name, std::vector<MovedFile>& moved) {
    auto newName = freeNameFor(name, documents);
    if (!newName) return std::make_error_code(std::errc::file_exists);
    if (const auto error = documents.rename(name, *newName)) return error;
    moved.push_back({std::string(name), std::move(*newName)});
    return {};
}

}  // namespace varuno
