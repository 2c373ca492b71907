#include "store/KeptDayLists.h"

#include <tuple>
#include <utility>

namespace varuno {
namespace {

constexpr std::string_view keptMark = "kept";
// A rollover rewrites the stored day with the lists, and the lists make sense only with their day.
constexpr Files keptFiles = dayListFiles | File::date2;

std::string draftOf(std::string_view kept) {
    return std::string(kept) + ".part";
}

Files without(Files files, Files left) {
    Files kept;
    for (const File file : everyFile) {
        if (files.contains(file) && !left.contains(file)) kept |= file;
    }
    return kept;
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

std::error_code KeptDayLists::beforeSaving(Documents& documents, Files& files) {
    if (lists_.empty() || !files.overlaps(lessonFiles | keptFiles)) return {};
    std::vector<std::string_view> names;
    for (const FileContent& list : lists_) names.push_back(list.name);
    const auto copy = freeCopyFor(names, documents, keptMark);
    if (!copy) return std::make_error_code(std::errc::file_exists);

    std::vector<std::string> copies;
    for (const std::string_view name : names) copies.push_back(markedName(name, keptMark, *copy));
    if (const auto error = writeWhole(documents, copies)) {
        for (const std::string& kept : copies) {
            std::ignore = documents.remove(draftOf(kept));
            std::ignore = documents.remove(kept);
        }
        return error;
    }
    lists_.clear();
    files |= lessonFiles | keptFiles;
    return {};
}

// Each copy is written under a draft name and renamed once its bytes are on the disk, so a kill leaves no
// torn copy under the name that the user is told to put back.
std::error_code KeptDayLists::writeWhole(Documents& documents, const std::vector<std::string>& copies) const {
    for (std::size_t list = 0; list < lists_.size(); ++list) {
        if (const auto error = documents.write(draftOf(copies[list]), lists_[list].bytes)) return error;
    }
    for (const std::string& kept : copies) {
        if (const auto error = documents.rename(draftOf(kept), kept)) return error;
    }
    return documents.flush();
}

}  // namespace varuno
