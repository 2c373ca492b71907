#include "store/AtomicFiles.h"

#include <utility>

namespace varuno {
namespace {

constexpr std::string_view pendingName = "save.pending";

std::string stagedName(std::string_view name) {
    return std::string(name) + ".new";
}

}  // namespace

AtomicFiles::AtomicFiles(Documents& documents, std::vector<std::string_view> names)
    : documents_(documents), names_(std::move(names)) {}

std::error_code AtomicFiles::replace(std::span<const FileContent> files) {
    if (files.empty()) return {};
    if (const auto error = settle()) return error;

    settled_ = false;
    auto error = stage(files);
    if (!error) error = documents_.rename(pendingName, files.front().name);
    // After a failure this gives the room back; when it fails too, the next change tries again.
    const auto settling = settle();
    return error ? error : settling;
}

std::error_code AtomicFiles::settle() {
    if (settled_) return {};
    const auto error = documents_.exists(pendingName) ? drop() : finish();
    settled_ = !error;
    return error;
}

std::string AtomicFiles::currentName(std::string_view name) const {
    const bool isStaged = !settled_ && !documents_.exists(pendingName) && documents_.exists(stagedName(name));
    return isStaged ? stagedName(name) : std::string(name);
}

// The flushes keep a power cut from leaving a ".new" file without "save.pending", or a commit without them.
std::error_code AtomicFiles::stage(std::span<const FileContent> files) {
    if (const auto error = documents_.write(pendingName, files.front().bytes)) return error;
    if (files.size() == 1) return {};
    if (const auto error = documents_.flush()) return error;
    for (const FileContent& file : files.subspan(1)) {
        if (const auto error = documents_.write(stagedName(file.name), file.bytes)) return error;
    }
    return documents_.flush();
}

// The commit must be on the disk before the first move, and the last move before the next change begins.
// A run that was killed may have flushed neither.
std::error_code AtomicFiles::finish() {
    if (const auto error = documents_.flush()) return error;
    bool hasMoved = false;
    for (const std::string_view name : names_) {
        if (!documents_.exists(stagedName(name))) continue;
        if (const auto error = documents_.rename(stagedName(name), name)) return error;
        hasMoved = true;
    }
    return hasMoved ? documents_.flush() : std::error_code{};
}

std::error_code AtomicFiles::drop() {
    for (const std::string_view name : names_) {
        if (const auto error = documents_.remove(stagedName(name))) return error;
    }
    if (const auto error = documents_.flush()) return error;
    return documents_.remove(pendingName);
}

}  // namespace varuno
