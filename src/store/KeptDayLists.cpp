#include "store/KeptDayLists.h"

#include <tuple>
#include <utility>

namespace varuno {
namespace {

constexpr std::string_view keptMark = "kept";
// A rollover rewrites the stored day with the lists, and the lists make sense only with their day.
constexpr Files keptFiles = dayListFiles | File::date2;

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
    std::vector<std::string> copies;
    std::error_code error;
    for (const FileContent& list : lists_) {
        auto name = freeNameFor(list.name, documents, keptMark);
        if (!name) error = std::make_error_code(std::errc::file_exists);
        if (error || (error = documents.write(copies.emplace_back(std::move(*name)), list.bytes))) break;
    }
    if (!error) error = documents.flush();
    if (error) {
        for (const std::string& copy : copies) std::ignore = documents.remove(copy);
        return error;
    }
    lists_.clear();
    files |= lessonFiles | keptFiles;
    return {};
}

}  // namespace varuno
