#include "store/disk/RetriedReads.h"

#include <algorithm>
#include <array>

namespace varuno {
namespace {

// A failing disk, a full table of open files or memory short for a moment.
constexpr int attempts = 3;

template <typename Attempt>
std::error_code retried(Attempt attempt) {
    std::error_code error;
    for (int tried = 0; tried < attempts; ++tried) {
        error = attempt();
        if (!error || isInTheWay(error)) return error;
    }
    return error;
}

}  // namespace

std::error_code kindOfRetried(const Documents& documents, std::string_view name, FileKind& kind) {
    return retried([&] { return documents.kindOf(name, kind); });
}

std::error_code readRetried(const Documents& documents, std::string_view name, std::string& bytes) {
    return retried([&] { return documents.read(name, bytes); });
}

bool isInTheWay(std::error_code readError) {
    using enum std::errc;
    constexpr std::array inTheWay{no_such_file_or_directory,
                                  too_many_symbolic_link_levels,
                                  is_a_directory,
                                  no_such_device_or_address,
                                  file_too_large,
                                  not_a_directory};
    return std::ranges::any_of(inTheWay, [&](std::errc kind) { return readError == kind; });
}

}  // namespace varuno
