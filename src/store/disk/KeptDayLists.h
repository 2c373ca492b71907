// Keeps the day lists of a lesson file that could not be read, so that putting that file back brings every
// entry back as it stood.
#pragma once

#include <string>
#include <system_error>
#include <vector>

#include "platform/Documents.h"
#include "store/MyData.h"
#include "store/disk/AtomicFiles.h"
#include "store/disk/Files.h"
#include "store/disk/SetAside.h"

namespace varuno {

// Without their lessons the day lists would be emptied at every start. So while "work.json" is lost they stay
// on disk as they are, with the day they were made for, and the first change that rewrites any of them, or
// the lessons, first copies them into the folder "kept", as "kept/workForToday.json",
// "kept/workForTomorrow.json" and "kept/date2.json". The folder is filled under another name and renamed
// once, so that a set of copies is there whole or not at all; "kept-2" and later ones come when "kept" is
// taken.
class KeptDayLists {
public:
    // For each file as it is read, `lost` holding the files read before it that keep their defaults.
    void read(const MyData& myData, File file, Files lost, std::string_view bytes);

    // What a start saves of the files that it changed.
    Files savedAtStart(Files changed) const;

    // What a save of these files must write: once the lists are kept, they go with the lessons and the
    // stored day.
    Files savedWith(Files files) const;

    // Before a save of those files: copies the lists if the save rewrites them, the lessons or the stored
    // day. A failure leaves everything as it was, but for what stood in the way, which is told in `setAside`.
    std::error_code keepBefore(Documents& documents, Files files, std::vector<MovedFile>& setAside);

private:
    bool mustKeepBefore(Files files) const;
    std::error_code writeWhole(Documents& documents, const std::string& folder,
                               std::vector<MovedFile>& setAside) const;

    std::vector<FileContent> lists_;
};

}  // namespace varuno
