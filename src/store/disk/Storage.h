// Loads the store from the documents folder and saves it so that nothing can be lost.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/DateParts.h"
#include "platform/Documents.h"
#include "store/MyData.h"
#include "store/disk/AtomicFiles.h"
#include "store/disk/FileDigest.h"
#include "store/disk/Files.h"
#include "store/disk/KeptDayLists.h"

namespace varuno {

// What the user must be told after a load; all empty after an ordinary one.
struct LoadReport {
    using MovedFile = varuno::MovedFile;
    struct StuckFile {
        std::string name;
        std::error_code error;
    };

    // Damaged files, kept under a new name and replaced by their defaults, and what was found in the way of
    // a half-finished save.
    std::vector<MovedFile> movedAside{};
    // A damaged file that could not be moved. Nothing is written in this run: every save gives its error.
    std::optional<StuckFile> stuck{};
    // A file that could not be read, which may be sound. Nothing was written and nothing will be: the app
    // cannot start.
    std::optional<UnreadFile> unreadable{};
    // The defaults could not be saved; they go with the next save. Not set when a file is stuck.
    std::error_code saveError{};
};

class Storage {
public:
    explicit Storage(Documents& documents);

    // The part of a load that needs the files alone: it finishes or drops what the last run left half saved,
    // then reads every file. It may run on another thread, before load; load does it otherwise.
    void readAhead();

    // Fills myData, creating absent files and calibrating the font sizes where needed. The day lists are then
    // brought in step with the lessons, also with the default of a lost file; `today` serves only to replace
    // a missing stored day.
    LoadReport load(MyData& myData, const ScreenMetrics& screen, DateParts today);

    // A save printed and not yet written: nothing of myData, so it may be written on another thread.
    struct Printed {
        std::vector<FileContent> contents;
        Files files;
        std::error_code error;
    };

    // One atomic, durable change. Files whose bytes are already on disk are not written again, so naming
    // too many costs only their printing. After a failure the files go with the next save, whichever it is.
    // A file that would pass the size limit, and so could not be read again, is not written, nor any other.
    [[nodiscard]] std::error_code save(const MyData& myData, Files files) {
        return write(print(myData, files));
    }

    // The two halves of a save. Printing reads myData, so it runs where myData changes. Writing touches only
    // the files and this storage, so it may run on another thread, as long as nothing else uses the storage
    // meanwhile; each printing must be written before the next is made.
    Printed print(const MyData& myData, Files files);
    [[nodiscard]] std::error_code write(Printed printed);

    // What the saves since the last call found in the way and set aside.
    std::vector<MovedFile> takeSetAside();

    // Replaces the export file atomically; after a failure the old one is still there. With nothing to
    // export, it is left untouched and that is no error.
    [[nodiscard]] std::error_code saveExport(const MyData& myData) {
        return writeExport(printExport(myData));
    }

    // The export printed and not yet written, split as a save is: no content when there is nothing to export.
    struct PrintedExport {
        std::optional<FileContent> content;
        std::error_code error;
    };
    PrintedExport printExport(const MyData& myData) const;
    [[nodiscard]] std::error_code writeExport(const PrintedExport& printed);

    // Replaced atomically like the others; nothing reads this file, so a failure is not worth reporting.
    void saveNumberOfPixelsBottom(double numberOfPixelsBottom);

private:
    struct ReadFiles {
        MyData parsed;
        Files lost;  // which keep their defaults
        LoadReport report;
    };
    // Whose bytes did not make its record, or could not be read whole as a file's.
    struct DamagedFile {
        std::string_view name;
        std::error_code readError;
    };

    Files readFiles(MyData& myData, LoadReport& report);
    void checkUnusedFiles();
    struct StoredFile {
        std::optional<std::string> bytes;
        std::error_code error;
    };
    bool readFile(MyData& myData, File file, Files lost, std::vector<DamagedFile>& damaged,
                  LoadReport& report);
    StoredFile readStored(std::string_view name) const;
    void moveAside(const DamagedFile& file, LoadReport& report);
    std::vector<FileContent> unsavedContents(const MyData& myData, Files files) const;
    std::vector<FileDigest> dropWhatIsOnDisk(std::vector<FileContent>& contents) const;

    Documents& documents_;
    AtomicFiles atomicFiles_;
    std::optional<ReadFiles> readAhead_;
    // By name; lacks a file whose bytes are not known. A digest in place of the bytes, which would double the
    // memory that a large store takes.
    std::map<std::string_view, FileDigest> onDisk_;
    Files unsaved_;
    std::vector<FileContent> unusedFilesToCreate_;
    KeptDayLists keptDayLists_;
    // What a save found in the way, beside what the atomic files did.
    std::vector<MovedFile> setAside_;
    std::error_code writingForbidden_;
};

}  // namespace varuno
