/*
 * Loads the stored files into MyData and writes back those whose bytes have changed. readAhead()
 * parses the files and moves damaged ones aside; load() takes that result, fills the lost files
 * with defaults, restores consistency and saves what this changed. onDisk_ keeps a digest of the
 * bytes last read or written, so that a save can skip equal ones, and unsaved_ collects files
 * until a save succeeds. If a damaged file cannot be moved aside, writingForbidden_ stops all
 * later writing.
 */
#include "store/Storage.h"

#include <tuple>
#include <type_traits>
#include <utility>

#include "store/Consistency.h"
#include "store/Defaults.h"
#include "store/Export.h"
#include "store/Json.h"
#include "store/JsonText.h"
#include "store/RecordMembers.h"

namespace varuno {
namespace {

constexpr std::string_view pixelsFileName = "numberOfPixelsBottom.json";
constexpr int mostDamagedCopies = 10'000;

std::vector<std::string_view> namesOfAllFiles() {
    std::vector<std::string_view> names{exportFileName};
    for (const File file : everyFile) names.push_back(nameOf(file));
    for (const UnusedFile& file : unusedFiles()) names.push_back(file.name);
    return names;
}

// "work.json.damaged", "work.json.damaged-2" and so on: an earlier copy is never replaced.
std::optional<std::string> freeNameFor(std::string_view name, const Documents& documents) {
    for (int copy = 1; copy <= mostDamagedCopies; ++copy) {
        std::string newName = std::string(name) + ".damaged" + (copy > 1 ? std::to_string(-copy) : "");
        if (!documents.exists(newName)) return newName;
    }
    return std::nullopt;
}

// Gives the file's member of `to` the value it has in `from`.
void copyMember(MyData& to, const MyData& from, File file) {
    // The visits are nested because a member's type is known only inside its own visit. Every pair
    // of types gets compiled, so `if constexpr` has to discard the assignments between different
    // types; at run time both visits are given the same file.
    visitFile(to, file, [&]<typename Member>(Member& member) {
        visitFile(from, file, [&]<typename Copied>(const Copied& copied) {
            if constexpr (std::is_same_v<Member, Copied>) member = copied;
        });
    });
}

}  // namespace

Storage::Storage(Documents& documents) : documents_(documents), atomicFiles_(documents, namesOfAllFiles()) {}

void Storage::readAhead() {
    // When this fails the files are read where they lie, and the next save reports it.
    std::ignore = atomicFiles_.settle();

    ReadFiles& files = readAhead_.emplace();
    files.lost = readFiles(files.parsed, files.report);
    checkUnusedFiles(files.report);
}

LoadReport Storage::load(MyData& myData, const ScreenMetrics& screen, DateParts today) {
    // Reads now unless readAhead() was called before. The result is used up here, so another
    // load() reads the files afresh.
    if (!readAhead_) readAhead();
    ReadFiles files = std::move(*readAhead_);
    readAhead_.reset();
    myData = std::move(files.parsed);
    const MyData defaults = defaultMyData(screen.generalWidth, screen.generalHeight);
    for (const File file : everyFile) {
        if (files.lost.contains(file)) copyMember(myData, defaults, file);
    }

    LoadReport report = std::move(files.report);
    // The lost files hold defaults by now. They count as changed, so that the save below writes
    // them.
    Files changed = files.lost | restoreConsistency(myData, files.lost, today);
    if (!myData.work.fontSizes.isCalibrated()) {
        myData.work.fontSizes = calibrateFontSizes(screen);
        changed |= File::work;
    }
    // Saving now could replace the file that could not be moved aside. The kept error makes later
    // saves return it instead of writing.
    if (report.stuck) {
        writingForbidden_ = report.stuck->error;
    } else {
        report.saveError = save(myData, changed);
    }
    return report;
}

std::error_code Storage::save(const MyData& myData, Files files) {
    if (writingForbidden_) return writingForbidden_;
    // Files of a failed save stay in the set, so the next save tries them again whichever files it
    // is asked for.
    unsaved_ |= files;
    std::vector<FileDigest> digests;
    std::vector<FileContent> contents = unsavedContents(myData, digests);
    // A failed save may or may not have been committed.
    for (const FileContent& content : contents) onDisk_.erase(content.name);
    if (const auto error = atomicFiles_.replace(contents)) return error;

    // `digests` runs parallel to `contents`: the same index means the same file.
    for (std::size_t i = 0; i < contents.size(); ++i) onDisk_[contents[i].name] = digests[i];
    unsaved_ = {};
    unusedFilesToCreate_.clear();
    return {};
}

std::error_code Storage::saveExport(const MyData& myData) {
    if (!hasSomethingToExport(myData)) return {};
    if (writingForbidden_) return writingForbidden_;
    const FileContent content{exportFileName, exportText(myData)};
    // The export is written whenever this is called: it takes no part in unsaved_ or the digests.
    return atomicFiles_.replace({&content, 1});
}

void Storage::saveNumberOfPixelsBottom(double numberOfPixelsBottom) {
    if (writingForbidden_) return;
    // Without a known digest the stored bytes are read first, so that an unchanged number costs no
    // write.
    if (!onDisk_.contains(pixelsFileName)) {
        std::string stored;
        if (!documents_.read(pixelsFileName, stored)) onDisk_[pixelsFileName] = digestOf(stored);
    }
    const std::string bytes = jsonNumber(numberOfPixelsBottom);
    const FileDigest digest = digestOf(bytes);
    const auto onDisk = onDisk_.find(pixelsFileName);
    if (onDisk != onDisk_.end() && onDisk->second == digest) return;
    // Written directly rather than through atomicFiles_. The digest is recorded only when the
    // write reports no error.
    if (!documents_.write(pixelsFileName, bytes)) onDisk_[pixelsFileName] = digest;
}

// The file's bytes; nothing when it is absent or damaged.
template <typename Accepts>
std::optional<std::string> Storage::readOrMoveAside(std::string_view name, LoadReport& report,
                                                    Accepts accepts) {
    // The bytes may still lie under another name when settling failed, so the current name is used
    // to read and to move the file.
    const std::string currentName = atomicFiles_.currentName(name);
    if (!documents_.exists(currentName)) return std::nullopt;
    std::string bytes;
    const auto error = documents_.read(currentName, bytes);
    if (!error && accepts(bytes)) return bytes;
    // After the first file that cannot be moved, further damaged files are left where they are,
    // and report.stuck keeps naming the first.
    if (!report.stuck) moveAside(name, error, report);
    return std::nullopt;
}

// Gives the files that keep their defaults.
Files Storage::readFiles(MyData& myData, LoadReport& report) {
    Files lost;
    for (const File file : everyFile) {
        // The test is also the parsing: fromJson() fills the file's member of myData. Whatever
        // rejected bytes leave there is replaced by the default in load().
        const auto accepts = [&](std::string_view bytes) { return fromJson(myData, file, bytes); };
        if (const auto bytes = readOrMoveAside(nameOf(file), report, accepts)) {
            onDisk_[nameOf(file)] = digestOf(*bytes);
        } else {
            lost |= file;
        }
    }
    return lost;
}

void Storage::checkUnusedFiles(LoadReport& report) {
    for (const UnusedFile& file : unusedFiles()) {
        // The content is not used, only whether it is a JSON table. An absent or rejected file is
        // queued, to be created by the next save.
        if (!readOrMoveAside(file.name, report, isJsonTable))
            unusedFilesToCreate_.push_back({file.name, file.defaultJson});
    }
}

void Storage::moveAside(std::string_view name, std::error_code readError, LoadReport& report) {
    const auto newName = freeNameFor(name, documents_);
    // In a folder that cannot be entered every name looks taken, and the read has told why.
    const auto noFreeName = readError ? readError : std::make_error_code(std::errc::file_exists);
    // With no free name there is nothing to rename, and noFreeName stands in as the error. In the
    // else branch newName therefore has a value.
    if (const auto error =
            newName ? documents_.rename(atomicFiles_.currentName(name), *newName) : noFreeName) {
        report.stuck = {std::string(name), error};
    } else {
        report.movedAside.push_back({std::string(name), *newName});
    }
}

// Gives the digest of each content alongside.
std::vector<FileContent> Storage::unsavedContents(const MyData& myData, std::vector<FileDigest>& digests) {
    // A copy, because the queue is cleared only once the save has succeeded.
    std::vector<FileContent> contents = unusedFilesToCreate_;
    for (const FileContent& content : contents) digests.push_back(digestOf(content.bytes));
    for (const File file : everyFile) {
        if (!unsaved_.contains(file)) continue;
        const auto onDisk = onDisk_.find(nameOf(file));
        const bool isKnown = onDisk != onDisk_.end();
        std::string bytes = toJson(myData, file, isKnown ? onDisk->second.size : 0);
        const FileDigest digest = digestOf(bytes);
        // Equal bytes are not written again, yet the file leaves unsaved_ when the save succeeds.
        if (isKnown && onDisk->second == digest) continue;
        contents.push_back({nameOf(file), std::move(bytes)});
        digests.push_back(digest);
    }
    return contents;
}

}  // namespace varuno
