// Replaces several files of the documents folder together or not at all.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/Documents.h"
#include "store/disk/FileDigest.h"
#include "store/disk/RetriedReads.h"
#include "store/disk/SetAside.h"

namespace varuno {

struct FileContent {
    std::string_view name;
    std::string bytes;
};

// The first file of a change is written as "save.pending", then the others as "<name>.new". Renaming
// "save.pending" to its real name commits the change, and the others follow. So whatever was interrupted,
// the ".new" files are to be dropped if "save.pending" is there, and to be moved into place if it is not.
// What no save of ours can have left there, a copy, an editor or a sync may: a ".new" found at start is moved
// into place only when it is a file whose bytes make sense for its name, and whatever is not a plain file is
// never removed. Either is set aside instead, and the file in place stays as it is. That judgement is made
// once, at the first look: the files of a change this run committed are moved without being read again.
// Every file is written as a new one: whatever stands under its name, ours being all moved or dropped by
// then, was put there by another and is set aside first. A commit told failed may still have been made, as
// when a network file system loses its reply: what stands then tells whether it was, and the files this run
// wrote are moved into place or dropped accordingly, never set aside.
class AtomicFiles {
public:
    using IsSound = std::function<bool(std::string_view name, std::string_view bytes)>;

    // `names` are all the files that will ever be replaced together with another.
    AtomicFiles(Documents& documents, std::vector<std::string_view> names, IsSound isSound = {});

    // Once it succeeds the change is durable, even if its files could not all be moved into place: the next
    // change or start finishes it. After a failure the files are all old or all new.
    std::error_code replace(std::span<const FileContent> files);

    // Finishes or drops an interrupted change. A file that it could not look at or read stops it.
    std::error_code settle();

    // Where the file's content is now: under its own name, unless a committed change could not be finished.
    // When settling failed, a ".new" stands for its file only if it was judged sound.
    std::string currentName(std::string_view name) const;

    // The files set aside since the last call.
    std::vector<MovedFile> takeSetAside() { return std::exchange(setAside_, {}); }

    // The file that the last settling could not look at or read, if that is what stopped it.
    const std::optional<UnreadFile>& unread() const { return unread_; }

private:
    // A commit told failed whose outcome is yet to be found.
    struct DoubtfulCommit {
        std::string name;
        FileDigest digest;
        std::vector<std::string> others;
    };

    std::error_code commit(std::span<const FileContent> files);
    std::error_code lookAtCommit(bool& isMade);
    std::error_code stage(std::span<const FileContent> files);
    std::error_code writeNew(std::string_view name, std::string_view bytes);
    std::error_code lookAtPending(FileKind& pending);
    std::error_code dropUncommitted();
    std::error_code finishCommitted();
    std::error_code adoptIfSound(std::string_view name);
    std::error_code finish();
    std::error_code moveStaged();
    std::error_code placeStaged(std::string_view name, FileKind kind);
    std::error_code drop();
    // Tells what stopped the settling, and gives its error.
    std::error_code unreadable(std::string_view name, std::error_code error);

    Documents& documents_;
    std::vector<std::string_view> names_;
    IsSound isSound_;
    std::vector<MovedFile> setAside_;
    std::optional<UnreadFile> unread_;
    // The ".new" files that stand for their file: those of a change committed in this run, and those found
    // at the first look that read as their record. Any other ".new" is in the way.
    std::set<std::string, std::less<>> toMove_;
    // The ".new" files that this run wrote and has neither moved nor dropped yet.
    std::set<std::string, std::less<>> written_;
    std::optional<DoubtfulCommit> doubtful_;
    bool hasLooked_ = false;
    bool settled_ = false;
};

}  // namespace varuno
