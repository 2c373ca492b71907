// A documents folder in memory whose operations can fail, or be cut short by a kill or a power cut.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/Documents.h"
#include "store/BusyStore.h"
#include "store/disk/Storage.h"

namespace varuno {

using Folder = std::map<std::string, std::string, std::less<>>;

class FakeDocuments : public Documents {
public:
    explicit FakeDocuments(Folder initial = {}, std::size_t sizeLimit = largestFile)
        : Documents(std::filesystem::temp_directory_path(), sizeLimit),
          files(std::move(initial)),
          flushed_(files) {}

    std::error_code kindOf(std::string_view name, FileKind& kind) const override {
        kind = !files.contains(name)     ? FileKind::Absent
               : folders.contains(name)  ? FileKind::Folder
               : notFiles.contains(name) ? FileKind::Other
                                         : FileKind::Regular;
        return looksFail ? look() : std::error_code{};
    }

    bool isEmptyFolder(std::string_view name) const override {
        const auto holds = files.lower_bound(std::string(name) + "/");
        return folders.contains(name) &&
               (holds == files.end() || !holds->first.starts_with(std::string(name) + "/"));
    }

    void pauseBeforeTryingAgain() const override { ++pauses; }

    std::error_code read(std::string_view name, std::string& bytes) const override {
        if (const auto error = look()) return error;
        if (!files.contains(name)) return std::make_error_code(std::errc::no_such_file_or_directory);
        if (files.find(name)->second.size() > sizeLimit())
            return std::make_error_code(std::errc::file_too_large);
        bytes = files.find(name)->second;
        return {};
    }

    // Nothing is ever written through what stands under the name.
    std::error_code write(std::string_view name, std::string_view bytes) override {
        if (files.contains(name))
            return attempt([] {}) ? failure : std::make_error_code(std::errc::file_exists);
        if (operations == failsFrom)
            make({std::string(name), std::string(bytes.substr(0, bytes.size() / 2))});
        return attempt([&] { make({std::string(name), std::string(bytes)}); });
    }

    // A folder goes with whatever of what it holds a power cut left on the disk.
    std::error_code rename(std::string_view from, std::string_view to) override {
        if (unmovable == from) return failure;
        const auto error = attempt([&] {
            make({.removed = std::string(from), .movedTo = std::string(to)});
            if (notFiles.erase(std::string(from))) notFiles.insert(std::string(to));
            if (folders.erase(std::string(from))) folders.insert(std::string(to));
        });
        if (error || from != lostReplyOf) return error;
        failReadsAt(0, failuresAfterTheLostReply);
        return std::make_error_code(std::errc::io_error);
    }

    std::error_code remove(std::string_view name) override {
        const auto holds = files.lower_bound(std::string(name) + "/");
        if (holds != files.end() && holds->first.starts_with(std::string(name) + "/"))
            return attempt([] {}) ? failure : std::make_error_code(std::errc::directory_not_empty);
        return attempt([&] {
            if (files.contains(name)) make({.removed = std::string(name)});
            folders.erase(std::string(name));
        });
    }

    std::error_code makeFolder(std::string_view name) override {
        if (files.contains(name))
            return attempt([] {}) ? failure : std::make_error_code(std::errc::file_exists);
        return attempt([&] {
            make({std::string(name), ""});
            folders.insert(std::string(name));
        });
    }

    std::error_code flush() override {
        return attempt([&] {
            flushed_ = files;
            unflushed_.clear();
        });
    }
    std::error_code flushFolder(std::string_view) override { return flush(); }

    // Every folder that a power cut could leave now: the disk may have kept any of the unflushed changes.
    std::set<Folder> afterAPowerCut() const {
        std::set<Folder> folders{flushed_};
        for (const Change& change : unflushed_) {
            for (Folder folder : std::set(folders)) folders.insert(change.applyTo(folder));
        }
        return folders;
    }

    // The operation of that rank from now fails, a write leaving half its bytes; so do the next `count` - 1.
    void failAt(int rank, int count = forever) {
        failsFrom = operations + rank;
        failsUntil = failsFrom + count;
    }
    void recover() { failsFrom = failsUntil = -1; }
    bool hasFailed() const { return failsFrom >= 0 && operations > failsFrom; }

    // The same for looks and reads, which fail with `readError`.
    void failReadsAt(int rank, int count = forever) {
        readsFailFrom = reads + rank;
        readsFailUntil = readsFailFrom + count;
    }
    bool hasFailedAReadOrLook() const { return readsFailFrom >= 0 && reads > readsFailFrom; }

    static constexpr int forever = 1'000'000;
    static inline const std::error_code failure = std::make_error_code(std::errc::no_space_on_device);

    Folder files;
    std::string unmovable;
    // Its renaming is made, then told failed, as a network file system does when its reply is lost. That many
    // looks and reads fail after it.
    std::string lostReplyOf;
    int failuresAfterTheLostReply = 0;
    std::set<std::string, std::less<>> notFiles;  // links, devices or folders made by another
    std::set<std::string, std::less<>> folders;   // made by the app
    int operations = 0;                           // other than reads
    int changes = 0;
    mutable int reads = 0;  // and looks
    std::error_code readError = std::make_error_code(std::errc::io_error);
    bool looksFail = true;    // or only reads
    bool readsThrow = false;  // as when memory is short, in place of giving `readError`
    mutable int pauses = 0;   // between the tries of a failed read, which take no time here

private:
    struct Change {
        std::string written{};
        std::string bytes{};
        std::string removed{};
        std::string movedTo{};  // from `removed`

        Folder& applyTo(Folder& folder) const {
            if (!movedTo.empty()) return move(folder);
            if (!written.empty()) folder[written] = bytes;
            folder.erase(removed);
            return folder;
        }

        Folder& move(Folder& folder) const {
            for (const auto& [name, content] : Folder(folder)) {
                if (name != removed && !name.starts_with(removed + "/")) continue;
                folder.erase(name);
                folder[movedTo + name.substr(removed.size())] = content;
            }
            return folder;
        }
    };

    void make(Change change) {
        ++changes;
        unflushed_.emplace_back(std::move(change)).applyTo(files);
    }

    std::error_code attempt(const std::function<void()>& operation) {
        const int rank = operations++;
        if (rank >= failsFrom && rank < failsUntil) return failure;
        operation();
        return {};
    }

    std::error_code look() const {
        const int rank = reads++;
        if (rank < readsFailFrom || rank >= readsFailUntil) return {};
        if (readsThrow) throw std::bad_alloc();
        return readError;
    }

    Folder flushed_;
    std::vector<Change> unflushed_;
    int failsFrom = -1;
    int failsUntil = -1;
    int readsFailFrom = -1;
    int readsFailUntil = -1;
};

// Every character is half as wide as the font size.
inline ScreenMetrics plainScreen() {
    return {1080, 1920, [](const std::string& text, int size) {
                return TextExtent{static_cast<double>(text.size()) * size / 2, size * 1.0};
            }};
}

// One run of the app over a folder.
struct AppRun {
    explicit AppRun(Folder folder = {}) : documents(std::move(folder)) {}

    AppRun& start(DateParts today) {
        report = storage.load(myData, plainScreen(), today);
        return *this;
    }

    std::error_code save(Files files) { return storage.save(myData, files); }

    FakeDocuments documents;
    Storage storage{documents};
    MyData myData;
    LoadReport report;
};

// The files of busyStore(), after a first start.
inline Folder busyFolder() {
    AppRun run;
    run.start(today);
    const FontSizeTable fontSizes = run.myData.work.fontSizes;
    run.myData = busyStore();
    run.myData.work.fontSizes = fontSizes;
    run.myData.work.firstTime = false;
    EXPECT_FALSE(run.save(allFiles));
    return run.documents.files;
}

}  // namespace varuno
