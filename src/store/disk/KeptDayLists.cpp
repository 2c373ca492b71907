#include "store/disk/KeptDayLists.h"

#include <optional>
#include <tuple>

namespace varuno {
namespace {

constexpr std::string_view keptFolder = "kept";
constexpr std::string_view draftMark = ".part";
// A rollover rewrites the stored day with the lists, and the lists make sense only with their day.
constexpr Files keptFiles = dayListFiles | File::date2;

Files without(Files files, Files left) {
    Files kept;
    for (const File file : everyFile) {
        if (files.contains(file) && !left.contains(file)) kept |= file;
    }
    return kept;
}

std::string inFolder(const std::string& folder, std::string_view name) {
    return folder + "/" + std::string(name);
}

// An earlier set is never replaced; but a folder that the user emptied, putting the copies back, is free
// again, and the rename replaces it.
std::optional<std::string> freeFolder(const Documents& documents) {
    const auto copy = firstFreeCopy([&](int candidate) {
        const std::string folder = numbered(keptFolder, candidate);
        return !documents.exists(folder) || documents.isEmptyFolder(folder);
    });
    return copy ? std::optional(numbered(keptFolder, *copy)) : std::nullopt;
}

// What a run killed while it kept the lists left unfinished; the lists it copied are still in place.
std::error_code removeDraft(Documents& documents, const std::string& draft) {
    for (const File file : everyFile) {
        if (keptFiles.contains(file)) std::ignore = documents.remove(inFolder(draft, nameOf(file)));
    }
    return documents.remove(draft);
}

// Only a folder of ours is emptied: through a link, the removals would reach another folder. What cannot be
// removed, a link or a folder that holds another file, goes aside.
std::error_code clearTheWay(Documents& documents, const std::string& draft,
                            std::vector<MovedFile>& setAside) {
    FileKind kind{};
    if (const auto error = documents.kindOf(draft, kind)) return error;
    if (kind == FileKind::Absent || (kind == FileKind::Folder && !removeDraft(documents, draft))) return {};
    return varuno::setAside(documents, draft, setAside);
}

}  // namespace

void KeptDayLists::read(const MyData& myData, File file, Files lost, std::string_view bytes) {
    if (!lost.contains(File::work) || !keptFiles.contains(file)) return;
    // Read after the lists, and worth keeping only with them.
    const bool isWorthKeeping = file == File::date2          ? !lists_.empty()
                                : file == File::workForToday ? !myData.workForToday.topic.empty()
                                                             : !myData.workForTomorrow.topic.empty();
    if (isWorthKeeping) lists_.push_back({nameOf(file), std::string(bytes)});
}

Files KeptDayLists::savedAtStart(Files changed) const {
    return lists_.empty() ? changed : without(changed, lessonFiles | keptFiles);
}

Files KeptDayLists::savedWith(Files files) const {
    return mustKeepBefore(files) ? files | lessonFiles | keptFiles : files;
}

bool KeptDayLists::mustKeepBefore(Files files) const {
    return !lists_.empty() && files.overlaps(lessonFiles | keptFiles);
}

std::error_code KeptDayLists::keepBefore(Documents& documents, Files files,
                                         std::vector<MovedFile>& setAside) {
    if (!mustKeepBefore(files)) return {};
    const auto folder = freeFolder(documents);
    if (!folder) return std::make_error_code(std::errc::file_exists);
    if (const auto error = writeWhole(documents, *folder, setAside)) {
        std::ignore = removeDraft(documents, *folder + std::string(draftMark));
        return error;
    }
    lists_.clear();
    return {};
}

// The copies are on the disk before their folder takes its name, and the name before the save goes on.
std::error_code KeptDayLists::writeWhole(Documents& documents, const std::string& folder,
                                         std::vector<MovedFile>& setAside) const {
    const std::string draft = folder + std::string(draftMark);
    if (const auto error = clearTheWay(documents, draft, setAside)) return error;
    if (const auto error = documents.makeFolder(draft)) return error;
    for (const FileContent& list : lists_) {
        if (const auto error = documents.write(inFolder(draft, list.name), list.bytes)) return error;
    }
    if (const auto error = documents.flushFolder(draft)) return error;
    if (const auto error = documents.rename(draft, folder)) return error;
    return documents.flush();
}

}  // namespace varuno
