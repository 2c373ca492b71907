// A documents folder in memory whose operations can fail, or be cut short by a kill or a power cut.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Documents.h"
#include "store/BusyStore.h"
#include "store/Storage.h"

namespace varuno {

using Folder = std::map<std::string, std::string, std::less<>>;

class FakeDocuments : public Documents {
public:
    explicit FakeDocuments(Folder initial = {})
        : Documents(std::filesystem::temp_directory_path()), files(std::move(initial)), flushed_(files) {}

    bool exists(std::string_view name) const override { return files.contains(name); }
    bool isRegularFile(std::string_view name) const override {
        return exists(name) && !notFiles.contains(name);
    }

    std::error_code read(std::string_view name, std::string& bytes) const override {
        if (!exists(name)) return std::make_error_code(std::errc::no_such_file_or_directory);
        if (unreadable == name) return std::make_error_code(std::errc::permission_denied);
        bytes = files.find(name)->second;
        return {};
    }

    std::error_code write(std::string_view name, std::string_view bytes) override {
        if (operations == failsFrom)
            make({std::string(name), std::string(bytes.substr(0, bytes.size() / 2))});
        return attempt([&] { make({std::string(name), std::string(bytes)}); });
    }

    std::error_code rename(std::string_view from, std::string_view to) override {
        if (unmovable == from) return failure;
        return attempt([&] { make({std::string(to), files.at(std::string(from)), std::string(from)}); });
    }

    std::error_code remove(std::string_view name) override {
        return attempt([&] {
            if (exists(name)) make({.removed = std::string(name)});
        });
    }

    std::error_code flush() override {
        return attempt([&] {
            flushed_ = files;
            unflushed_.clear();
        });
    }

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

    static constexpr int forever = 1'000'000;
    static inline const std::error_code failure = std::make_error_code(std::errc::no_space_on_device);

    Folder files;
    std::string unreadable;
    std::string unmovable;
    std::set<std::string, std::less<>> notFiles;  // folders or links
    int operations = 0;                           // other than reads
    int changes = 0;

private:
    struct Change {
        std::string written{};
        std::string bytes{};
        std::string removed{};

        Folder& applyTo(Folder& folder) const {
            if (!written.empty()) folder[written] = bytes;
            folder.erase(removed);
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

    Folder flushed_;
    std::vector<Change> unflushed_;
    int failsFrom = -1;
    int failsUntil = -1;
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
