#include "store/disk/RetriedReads.h"

#include <algorithm>
#include <array>
#include <new>

namespace varuno {
namespace {

// A failing disk, a full table of open files or memory short for a moment.
constexpr int attempts = 3;

// Tries again after a pause, which gives a passing fault the time to pass; a read that works at once waits
// for nothing.
template <typename Attempt>
std::error_code retried(const Documents& documents, Attempt attempt) {
    std::error_code error = attempt();
    for (int tried = 1; tried < attempts && error && !isInTheWay(error); ++tried) {
        documents.pauseBeforeTryingAgain();
        error = attempt();
    }
    return error;
}

// Memory short for a moment fails the read like any other passing fault.
std::error_code readOnce(const Documents& documents, std::string_view name, std::string& bytes) {
    try {
        return documents.read(name, bytes);
    } catch (const std::bad_alloc&) {
        bytes = {};
        return std::make_error_code(std::errc::not_enough_memory);
    }
}

}  // namespace

std::error_code kindOfRetried(const Documents& documents, std::string_view name, FileKind& kind) {
    return retried(documents, [&] { return documents.kindOf(name, kind); });
}

std::error_code readRetried(const Documents& documents, std::string_view name, std::string& bytes) {
    return retried(documents, [&] { return readOnce(documents, name, bytes); });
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
