#include "store/disk/AtomicFiles.h"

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
    unread_.reset();
    FileKind pending{};
    if (const auto error = lookAtPending(pending)) return error;
    const auto error = pending == FileKind::Regular ? dropUncommitted() : finishCommitted();
    settled_ = !error;
    return error;
}

// A folder or a link of that name was left by no save.
std::error_code AtomicFiles::lookAtPending(FileKind& pending) {
    if (const auto error = kindOfRetried(documents_, pendingName, pending))
        return unreadable(pendingName, error);
    if (pending == FileKind::Absent || pending == FileKind::Regular) return {};
    pending = FileKind::Absent;
    return setAside(documents_, pendingName, setAside_);
}

// No ".new" seen from now on was left by a committed change, and a commit told failed was not made.
std::error_code AtomicFiles::dropUncommitted() {
    hasLooked_ = true;
    doubtful_.reset();
    return drop();
}

// A ".new" seen later than the first look was left by no committed change of this run.
std::error_code AtomicFiles::finishCommitted() {
    if (doubtful_) {
        bool isMade = false;
        if (const auto error = lookAtCommit(isMade)) return error;
    }
    if (!hasLooked_) {
        for (const std::string_view name : names_) {
            if (const auto error = adoptIfSound(name)) return error;
        }
        hasLooked_ = true;
    }
    return finish();
}

std::string AtomicFiles::currentName(std::string_view name) const {
    return toMove_.contains(name) ? stagedName(name) : std::string(name);
}

std::error_code AtomicFiles::commit(std::span<const FileContent> files) {
    if (const auto error = stage(files)) return error;
    std::vector<std::string> others;
    for (const FileContent& file : files.subspan(1)) others.emplace_back(file.name);
    if (const auto error = documents_.rename(pendingName, files.front().name)) {
        doubtful_ = {std::string(files.front().name), digestOf(files.front().bytes), std::move(others)};
        bool isMade = false;
        return lookAtCommit(isMade) || !isMade ? error : std::error_code{};
    }
    toMove_.insert(others.begin(), others.end());
    return {};
}

// The commit was made if "save.pending" has gone and its bytes stand under their name. Until that is known,
// its ".new" files stay; once it is, they are moved into place or dropped like those of any other change.
std::error_code AtomicFiles::lookAtCommit(bool& isMade) {
    FileKind pending{};
    if (const auto error = kindOfRetried(documents_, pendingName, pending))
        return unreadable(pendingName, error);
    std::string bytes;
    const bool isGone = pending == FileKind::Absent;
    const auto error = isGone ? readRetried(documents_, doubtful_->name, bytes) : std::error_code{};
    if (error && !isInTheWay(error)) return unreadable(doubtful_->name, error);
    isMade = isGone && !error && digestOf(bytes) == doubtful_->digest;
    if (isMade) toMove_.insert(doubtful_->others.begin(), doubtful_->others.end());
    doubtful_.reset();
    return {};
}

// The flushes keep a power cut from leaving a ".new" file without "save.pending".
std::error_code AtomicFiles::stage(std::span<const FileContent> files) {
    if (const auto error = writeNew(pendingName, files.front().bytes)) return error;
    if (files.size() == 1) return {};
    if (const auto error = documents_.flush()) return error;
    for (const FileContent& file : files.subspan(1)) {
        written_.emplace(file.name);
        if (const auto error = writeNew(stagedName(file.name), file.bytes)) return error;
    }
    return documents_.flush();
}

// Settling has moved or dropped every file of ours, so whatever stands there now was made by another.
std::error_code AtomicFiles::writeNew(std::string_view name, std::string_view bytes) {
    FileKind kind{};
    if (const auto error = documents_.kindOf(name, kind)) return error;
    if (kind != FileKind::Absent) {
        if (const auto error = setAside(documents_, name, setAside_)) return error;
    }
    return documents_.write(name, bytes);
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
        FileKind kind{};
        if (const auto error = kindOfRetried(documents_, staged, kind)) return unreadable(staged, error);
        if (kind != FileKind::Absent) {
            if (const auto error = placeStaged(name, kind)) return error;
            hasChanged = true;
        }
        toMove_.erase(std::string(name));
        written_.erase(std::string(name));
    }
    return hasChanged ? documents_.flush() : std::error_code{};
}

// What took the place of a file of ours while the app ran never becomes a store file, and what this run
// wrote for a commit that was not made is no other program's.
std::error_code AtomicFiles::placeStaged(std::string_view name, FileKind kind) {
    const std::string staged = stagedName(name);
    if (kind != FileKind::Regular) return setAside(documents_, staged, setAside_);
    if (toMove_.contains(name)) return documents_.rename(staged, name);
    if (written_.contains(name)) return documents_.remove(staged);
    return setAside(documents_, staged, setAside_);
}

std::error_code AtomicFiles::drop() {
    for (const std::string_view name : names_) {
        const std::string staged = stagedName(name);
        FileKind kind{};
        if (const auto error = kindOfRetried(documents_, staged, kind)) return unreadable(staged, error);
        if (kind == FileKind::Absent) continue;
        const auto error =
            kind == FileKind::Regular ? documents_.remove(staged) : setAside(documents_, staged, setAside_);
        if (error) return error;
    }
    written_.clear();
    if (const auto error = documents_.flush()) return error;
    return documents_.remove(pendingName);
}

std::error_code AtomicFiles::unreadable(std::string_view name, std::error_code error) {
    unread_ = {std::string(name), error};
    return error;
}

// A file that cannot be read may be sound, and stops the settling; one whose bytes cannot be read whole,
// being too large or no file at all, is not.
std::error_code AtomicFiles::adoptIfSound(std::string_view name) {
    const std::string staged = stagedName(name);
    FileKind kind{};
    if (const auto error = kindOfRetried(documents_, staged, kind)) return unreadable(staged, error);
    if (kind != FileKind::Regular) return {};
    std::string bytes;
    const auto error = isSound_ ? readRetried(documents_, staged, bytes) : std::error_code{};
    if (error && !isInTheWay(error)) return unreadable(staged, error);
    if (!error && (!isSound_ || isSound_(name, bytes))) toMove_.emplace(name);
    return {};
}

}  // namespace varuno
