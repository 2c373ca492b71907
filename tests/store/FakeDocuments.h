// A documents folder in memory whose operations can be made to fail, or to be cut short as by a kill.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/Documents.h"
#include "store/Storage.h"

namespace varuno {

using Folder = std::map<std::string, std::string, std::less<>>;

class FakeDocuments : public Documents {
public:
    explicit FakeDocuments(Folder initial = {})
        : Documents(std::filesystem::temp_directory_path()), files(std::move(initial)) {}

    bool exists(std::string_view name) const override { return files.contains(name); }

    std::error_code read(std::string_view name, std::string& bytes) const override {
        if (!exists(name)) return std::make_error_code(std::errc::no_such_file_or_directory);
        if (unreadable == name) return std::make_error_code(std::errc::permission_denied);
        bytes = files.find(name)->second;
        return {};
    }

    std::error_code write(std::string_view name, std::string_view bytes) override {
        if (operations == failsFrom) files[std::string(name)] = bytes.substr(0, bytes.size() / 2);
        return attempt([&] { files[std::string(name)] = bytes; });
    }

    std::error_code rename(std::string_view from, std::string_view to) override {
        return attempt([&] {
            files[std::string(to)] = files.at(std::string(from));
            files.erase(std::string(from));
        });
    }

    std::error_code remove(std::string_view name) override {
        return attempt([&] { files.erase(std::string(name)); });
    }

    std::error_code flush() override {
        return attempt([] {});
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
    int operations = 0;  // other than reads

private:
    std::error_code attempt(const std::function<void()>& operation) {
        const int rank = operations++;
        if (rank >= failsFrom && rank < failsUntil) return failure;
        operation();
        return {};
    }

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

}  // namespace varuno
