#include "store/AtomicFiles.h"

#include <tuple>
#include <utility>

namespace varuno {
namespace {

constexpr std::string_view pendingName = "save.pending";

std::string stagedName(std::string_view name) {
    return std::string(name) + ".new";
}

}  // namespace

AtomicFiles::AtomicFiles(Documents& documents, std::vector<std::string_view> names, IsSound isSound)
    : documents_(documents), names_(std::move(names)), isSound_(std::move(isSound)) {}

std::error_code AtomicFiles::replace(std::span<const FileContent> files) {
    // With nothing to write, nothing is lost either: a committed change still to finish is not told again.
    if (files.empty()) {
        std::ignore = settle();
        return {};
    }
    if (const auto error = settle()) return error;

    settled_ = false;
    if (const auto error = commit(files)) {
        // This gives the room back; when it fails too, the next change tries again.
        std::ignore = settle();
        return error;
    }
    // A power cut could still take the commit back, and the next start would drop the change.
    if (const auto error = documents_.flush()) return error;
    // The change is made: a move that fails here is done again before the next change, or at the next start.
    settled_ = !moveStaged();
    return {};
}

std::error_code AtomicFiles::settle() {
    if (settled_) return {};
    // A ".new" seen later than the first look was left by no committed change of this run.
    const bool isFirstLook = !std::exchange(hasLooked_, true);
    // A folder or a link of that name was left by no save.
    if (documents_.exists(pendingName) && !documents_.isRegularFile(pendingName)) {
        if (const auto error = setAside(documents_, pendingName, setAside_)) return error;
    }
    std::error_code error;
    if (documents_.exists(pendingName)) {
        error = drop();
    } else {
        if (isFirstLook) adoptSoundStaged();
        error = finish();
    }
    settled_ = !error;
    return error;
}

std::string AtomicFiles::currentName(std::string_view name) const {
    return toMove_.contains(name) ? stagedName(name) : std::string(name);
}

std::error_code AtomicFiles::commit(std::span<const FileContent> files) {
    if (const auto error = stage(files)) return error;
    if (const auto error = documents_.rename(pendingName, files.front().name)) return error;
    for (const FileContent& file : files.subspan(1)) toMove_.emplace(file.name);
    return {};
}

// The flushes keep a power cut from leaving a ".new" file without "save.pending".
std::error_code AtomicFiles::stage(std::span<const FileContent> files) {
    if (const auto error = documents_.write(pendingName, files.front().bytes)) return error;
    if (files.size() == 1) return {};
    if (const auto error = documents_.flush()) return error;
    for (const FileContent& file : files.subspan(1)) {
        if (const auto error = documents_.write(stagedName(file.name), file.bytes)) return error;
    }
    return documents_.flush();
}

void AtomicFiles::adoptSoundStaged() {
    for (const std::string_view name : names_) {
        if (isSound(name, stagedName(name))) toMove_.emplace(name);
    }
}

// A run that was killed may not have flushed its commit, which must be on the disk before the first move.
std::error_code AtomicFiles::finish() {
    if (const auto error = documents_.flush()) return error;
    return moveStaged();
}

// The last move must be on the disk before the next change begins.
std::error_code AtomicFiles::moveStaged() {
    bool hasChanged = false;
    for (const std::string_view name : names_) {
        const std::string staged = stagedName(name);
        if (documents_.exists(staged)) {
            const auto error = toMove_.contains(name) ? documents_.rename(staged, name)
                                                      : setAside(documents_, staged, setAside_);
            if (error) return error;
            hasChanged = true;
        }
        toMove_.erase(std::string(name));
    }
    return hasChanged ? documents_.flush() : std::error_code{};
}

std::error_code AtomicFiles::drop() {
    for (const std::string_view name : names_) {
        const std::string staged = stagedName(name);
        if (!documents_.exists(staged)) continue;
        const auto error = documents_.isRegularFile(staged) ? documents_.remove(staged)
                                                            : setAside(documents_, staged, setAside_);
        if (error) return error;
    }
    if (const auto error = documents_.flush()) return error;
    return documents_.remove(pendingName);
}

bool AtomicFiles::isSound(std::string_view name, const std::string& staged) const {
    if (!documents_.isRegularFile(staged)) return false;
    if (!isSound_) return true;
    std::string bytes;
    return !documents_.read(staged, bytes) && isSound_(name, bytes);
}

}  // namespace varuno
