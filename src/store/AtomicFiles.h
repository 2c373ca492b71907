// Replaces several files of the documents folder together or not at all.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Documents.h"

namespace varuno {

struct FileContent {
    std::string_view name;
    std::string bytes;
};

// The first file of a change is written as "save.pending", then the others as "<name>.new". Renaming
// "save.pending" to its real name commits the change, and the others follow. So whatever was interrupted,
// the ".new" files are to be dropped if "save.pending" is there, and to be moved into place if it is not.
class AtomicFiles {
public:
    // `names` are all the files that will ever be replaced.
    AtomicFiles(Documents& documents, std::vector<std::string_view> names);

    // Durable once it succeeds. After a failure the files are all old or all new.
    std::error_code replace(std::span<const FileContent> files);

    // Finishes or drops an interrupted change.
    std::error_code settle();

    // Where the file's content is now: under its own name, unless a committed change could not be finished.
    std::string currentName(std::string_view name) const;

private:
    std::error_code stage(std::span<const FileContent> files);
    std::error_code finish();
    std::error_code drop();

    Documents& documents_;
    std::vector<std::string_view> names_;
    bool settled_ = false;
};

}  // namespace varuno
