#include "store/KeptDayLists.h"

#include <tuple>
#include <utility>

namespace varuno {
namespace {

constexpr std::string_view keptMark = "kept";

Files without(Files files, Files left) {
    Files kept;
    for (const File file : everyFile) {
        if (files.contains(file) && !left.contains(file)) kept |= file;
    }
    return kept;
}

}  // namespace

void KeptDayLists::read(const MyData& myData, File file, Files lost, std::string_view bytes) {
    if (!lost.contains(File::work) || !dayListFiles.contains(file)) return;
    const Day day = file == File::workForToday ? Day::Today : Day::Tomorrow;
    if (!myData.workFor(day).topic.empty()) lists_.push_back({nameOf(file), std::string(bytes)});
}

Files KeptDayLists::savedAtStart(Files changed) const {
    return lists_.empty() ? changed : without(changed, lessonFiles);
}

std::error_code KeptDayLists::beforeSaving(Documents& documents, Files& files) {
    if (lists_.empty() || !files.overlaps(lessonFiles)) return {};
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
    files |= lessonFiles;
    return {};
}

}  // namespace varuno
