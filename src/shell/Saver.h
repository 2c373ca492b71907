// Loads and saves the store, and tells the user of whatever goes wrong with the files.
#pragma once

#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "store/Storage.h"

namespace varuno::shell {

// Past the frame that answers the change. While something moves on screen the save waits for it to end, a
// frame at a time, but never longer than that in all.
inline constexpr Milliseconds saveDelay = 20ms;
inline constexpr Milliseconds longestSaveDelay = 200ms;

class Saver {
public:
    // The storage may have read its files ahead.
    Saver(const Context& context, Storage storage) : context_(context), storage_(std::move(storage)) {}

    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;
    // A save still waiting is made now, when the app closes.
    ~Saver();

    // False when a file cannot be read: the app then tells it, writes nothing and closes.
    bool load();
    // The files are written after the frame that shows the change, together with those of any change made
    // meanwhile, so that the answer to a touch is not held up by printing the store.
    void save(Files files);
    void saveNumberOfPixelsBottom(double number);

    // Writes the export and offers it by mail or on the share sheet.
    void exportAllData();

private:
    // `detail` is a list of file names, or empty.
    Alert report(const Phrase& what, const std::string& detail, std::error_code error) const;
    Alert report(const Phrase& what, const std::vector<MovedFile>& files) const;
    Alert alertIn(const std::function<std::string(Language)>& messageIn) const;
    void reportSetAside();
    void reportFailedSave(Alert alert);
    void saveWhenStill();
    void savePending();

    const Context& context_;
    Storage storage_;
    Lifetime lifetime_;
    // One save at a time, always of the latest store, so that none overtakes another.
    Files pending_;
    bool saveScheduled_ = false;
    Milliseconds firstChangeAt_{};
    // A change saves again as it rebuilds the pages, and must not fail with an alert for each.
    bool failureOnScreen_ = false;
};

}  // namespace varuno::shell
