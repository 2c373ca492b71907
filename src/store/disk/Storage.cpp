#include "store/disk/Storage.h"

#include <algorithm>
#include <iterator>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>

#include "store/Consistency.h"
#include "store/Export.h"
#include "store/disk/Defaults.h"
#include "store/json/Json.h"
#include "store/json/JsonText.h"
#include "store/json/RecordMembers.h"

namespace varuno {
namespace {

constexpr std::string_view pixelsFileName = "numberOfPixelsBottom.json";

// The export and the pixels file are always saved alone, so no ".new" file is ever theirs.
std::vector<std::string_view> namesOfFilesSavedTogether() {
    std::vector<std::string_view> names;
    for (const File file : everyFile) names.push_back(nameOf(file));
    for (const UnusedFile& file : unusedFiles()) names.push_back(file.name);
    return names;
}

// Nothing reads them, so what stood in the way of their save is not worth telling.
bool isOfAFileThatNothingReads(const MovedFile& file) {
    return std::ranges::any_of(unusedFiles(), [&](const UnusedFile& unused) {
        return file.name.starts_with(unused.name) && file.name.size() > unused.name.size();
    });
}

// What a save of ours writes reads back as the record of its file.
bool readsAsItsRecord(std::string_view name, std::string_view bytes) {
    for (const File file : everyFile) {
        if (nameOf(file) != name) continue;
        MyData scratch;
        return fromJson(scratch, file, bytes);
    }
    return isJsonTable(bytes);
}

// The next start would refuse to read it.
bool isAnyLongerThan(const std::vector<FileContent>& contents, std::size_t sizeLimit) {
    return std::ranges::any_of(contents,
                               [&](const FileContent& content) { return content.bytes.size() > sizeLimit; });
}

// Gives the file's member of `to` the value it has in `from`.
void copyMember(MyData& to, const MyData& from, File file) {
    visitFile(to, file, [&]<typename Member>(Member& member) {
        visitFile(from, file, [&]<typename Copied>(const Copied& copied) {
            if constexpr (std::is_same_v<Member, Copied>) member = copied;
        });
    });
}

}  // namespace

Storage::Storage(Documents& documents)
    : documents_(documents), atomicFiles_(documents, namesOfFilesSavedTogether(), readsAsItsRecord) {}

void Storage::readAhead() {
    // When a write fails the files are read where they lie, and the next save reports it.
    std::ignore = atomicFiles_.settle();

    ReadFiles& files = readAhead_.emplace();
    files.report.unreadable = atomicFiles_.unread();
    files.report.movedAside = takeSetAside();
    if (files.report.unreadable) return;
    files.lost = readFiles(files.parsed, files.report);
    checkUnusedFiles();
}

LoadReport Storage::load(MyData& myData, const ScreenMetrics& screen, DateParts today) {
    if (!readAhead_) readAhead();
    ReadFiles files = std::move(*readAhead_);
    readAhead_.reset();
    myData = std::move(files.parsed);
    const MyData defaults = defaultMyData(screen.generalWidth, screen.generalHeight);
    for (const File file : everyFile) {
        if (files.lost.contains(file)) copyMember(myData, defaults, file);
    }

    LoadReport report = std::move(files.report);
    if (report.unreadable) {
        writingForbidden_ = report.unreadable->error;
        return report;
    }
    Files changed = files.lost | restoreConsistency(myData, files.lost, today);
    if (!myData.work.fontSizes.isCalibrated()) {
        myData.work.fontSizes = calibrateFontSizes(screen);
        changed |= File::work;
    }
    if (report.stuck) {
        writingForbidden_ = report.stuck->error;
    } else {
        report.saveError = save(myData, keptDayLists_.savedAtStart(changed));
    }
    return report;
}

Storage::Printed Storage::print(const MyData& myData, Files files) {
    if (writingForbidden_) return {{}, {}, writingForbidden_};
    unsaved_ |= files;
    const Files toSave = keptDayLists_.savedWith(unsaved_);
    std::vector<FileContent> contents = unsavedContents(myData, toSave);
    if (isAnyLongerThan(contents, documents_.sizeLimit()))
        return {{}, {}, std::make_error_code(std::errc::file_too_large)};
    return {std::move(contents), toSave, {}};
}

std::error_code Storage::write(Printed printed) {
    if (printed.error) return printed.error;
    if (const auto error = keptDayLists_.keepBefore(documents_, printed.files, setAside_)) return error;
    unsaved_ = printed.files;
    std::vector<FileContent>& contents = printed.contents;
    const std::vector<FileDigest> digests = dropWhatIsOnDisk(contents);
    // A failed save may or may not have been committed.
    for (const FileContent& content : contents) onDisk_.erase(content.name);
    if (const auto error = atomicFiles_.replace(contents)) return error;

    for (std::size_t i = 0; i < contents.size(); ++i) onDisk_[contents[i].name] = digests[i];
    unsaved_ = {};
    unusedFilesToCreate_.clear();
    return {};
}

std::vector<MovedFile> Storage::takeSetAside() {
    std::vector<MovedFile> setAside = std::exchange(setAside_, {});
    std::ranges::move(atomicFiles_.takeSetAside(), std::back_inserter(setAside));
    std::erase_if(setAside, isOfAFileThatNothingReads);
    return setAside;
}

Storage::PrintedExport Storage::printExport(const MyData& myData) const {
    if (!hasSomethingToExport(myData)) return {};
    if (writingForbidden_) return {{}, writingForbidden_};
    return {FileContent{exportFileName, exportText(myData)}, {}};
}

std::error_code Storage::writeExport(const PrintedExport& printed) {
    if (printed.error || !printed.content) return printed.error;
    return atomicFiles_.replace({&*printed.content, 1});
}

void Storage::saveNumberOfPixelsBottom(double numberOfPixelsBottom) {
    if (writingForbidden_) return;
    if (!onDisk_.contains(pixelsFileName)) {
        std::string stored;
        if (!documents_.read(pixelsFileName, stored)) onDisk_[pixelsFileName] = digestOf(stored);
    }
    FileContent content{pixelsFileName, jsonNumber(numberOfPixelsBottom)};
    const FileDigest digest = digestOf(content.bytes);
    const auto onDisk = onDisk_.find(pixelsFileName);
    if (onDisk != onDisk_.end() && onDisk->second == digest) return;
    if (!atomicFiles_.replace({&content, 1})) onDisk_[pixelsFileName] = digest;
}

// Gives the files that keep their defaults. A damaged file is moved aside only once every file has been
// read, since a file that cannot be read stops the start with nothing written.
Files Storage::readFiles(MyData& myData, LoadReport& report) {
    Files lost;
    std::vector<DamagedFile> damaged;
    for (const File file : everyFile) {
        const bool isRead = readFile(myData, file, lost, damaged, report);
        if (report.unreadable) return lost;
        if (!isRead) lost |= file;
    }
    for (const DamagedFile& file : damaged) {
        if (!report.stuck) moveAside(file, report);
    }
    return lost;
}

// True once the file's record is read. A damaged file is added to `damaged`, and one that cannot be read is
// told in the report.
bool Storage::readFile(MyData& myData, File file, Files lost, std::vector<DamagedFile>& damaged,
                       LoadReport& report) {
    const std::string currentName = atomicFiles_.currentName(nameOf(file));
    const auto [bytes, error] = readStored(currentName);
    if (error && !isInTheWay(error)) {
        report.unreadable = {currentName, error};
    } else if (bytes && fromJson(myData, file, *bytes)) {
        keptDayLists_.read(myData, file, lost, *bytes);
        onDisk_[nameOf(file)] = digestOf(*bytes);
        return true;
    } else if (bytes || error) {
        damaged.push_back({nameOf(file), error});
    }
    return false;
}

// Neither bytes nor an error when the file is absent.
Storage::StoredFile Storage::readStored(std::string_view name) const {
    FileKind kind{};
    if (const auto error = kindOfRetried(documents_, name, kind)) return {std::nullopt, error};
    if (kind == FileKind::Absent) return {};
    std::string bytes;
    if (const auto error = readRetried(documents_, name, bytes)) return {std::nullopt, error};
    return {std::move(bytes), {}};
}

// Nothing reads them, so whatever stands in their place is left as it is.
void Storage::checkUnusedFiles() {
    for (const UnusedFile& file : unusedFiles()) {
        if (!documents_.exists(atomicFiles_.currentName(file.name)))
            unusedFilesToCreate_.push_back({file.name, file.defaultJson});
    }
}

void Storage::moveAside(const DamagedFile& file, LoadReport& report) {
    const auto newName = freeNameFor(file.name, documents_);
    const auto noFreeName = std::make_error_code(std::errc::file_exists);
    if (const auto error =
            newName ? documents_.rename(atomicFiles_.currentName(file.name), *newName) : noFreeName) {
        report.stuck = {std::string(file.name), error};
    } else {
        report.movedAside.push_back({std::string(file.name), *newName, file.readError});
    }
}

std::vector<FileContent> Storage::unsavedContents(const MyData& myData, Files files) const {
    std::vector<FileContent> contents = unusedFilesToCreate_;
    for (const File file : everyFile) {
        if (!files.contains(file)) continue;
        const auto onDisk = onDisk_.find(nameOf(file));
        contents.push_back(
            {nameOf(file), toJson(myData, file, onDisk != onDisk_.end() ? onDisk->second.size : 0)});
    }
    return contents;
}

// Gives the digests of the contents that are left, in their order.
std::vector<FileDigest> Storage::dropWhatIsOnDisk(std::vector<FileContent>& contents) const {
    std::vector<FileDigest> digests;
    std::erase_if(contents, [&](const FileContent& content) {
        const FileDigest digest = digestOf(content.bytes);
        const auto onDisk = onDisk_.find(content.name);
        if (onDisk != onDisk_.end() && onDisk->second == digest) return true;
        digests.push_back(digest);
        return false;
    });
    return digests;
}

}  // namespace varuno
