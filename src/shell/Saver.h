// Loads and saves the store, and tells the user of whatever goes wrong with the files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/Context.h"
#include "store/disk/Storage.h"

namespace varuno::shell {

// A change is printed at the frame after it, whatever moves on screen, and written on the background thread,
// so that neither the answer to a touch nor a tween waits for the disk. A save that follows one still on its
// way waits for it, looking again every `checkPeriod`.
inline constexpr Milliseconds saveDelay = framePeriod;
inline constexpr Milliseconds checkPeriod = 2ms;

class Saver {
public:
    // The storage may have read its files ahead.
    Saver(const Context& context, Storage storage);

    Saver(const Saver&) = delete;
    Saver& operator=(const Saver&) = delete;
    // A save still waiting is made now, when the app closes, and so is one that failed.
    ~Saver();

    // False when a file cannot be read: the app then tells it, writes nothing and closes.
    bool load();
    // The files go together with those of any change made until the save begins.
    void save(Files files);
    void saveNumberOfPixelsBottom(double number);

    // Writes the export on the background thread, after the save on its way, and offers it by mail or on the
    // share sheet once it is written. A tap while one waits, is written or has its sheet open asks for that
    // one. One that the app's end overtakes is written as it ends, after the last save, and not offered.
    void exportAllData();

private:
    // What the background thread writes, a save or the export; the main thread reads it once the thread is
    // idle.
    struct Writing {
        Storage::Printed printed;
        std::optional<double> numberOfPixelsBottom;
        std::optional<Storage::PrintedExport> exported{};
        std::error_code error{};
    };

    // `detail` is a list of file names, or empty.
    Alert report(const Phrase& what, const std::string& detail, std::error_code error) const;
    Alert report(const Phrase& what, const std::vector<MovedFile>& files) const;
    Alert alertIn(const std::function<std::string(Language)>& messageIn) const;
    void reportSetAside();
    // `owner` holds the alert, so that the close can take back what it tells.
    void reportFailedSave(Alert alert, const Lifetime& owner);
    // Nothing can be shown any more.
    void sayOnStderr(const Phrase& what, std::error_code error) const;
    Timers& timers() const { return context_.platform.stage().timers(); }
    void waitForTheFrame();
    void checkSoon(Milliseconds delay);
    void check();
    void begin();
    void beginExport();
    // The writing on its way once the background is through with it, or null.
    std::unique_ptr<Writing> takeFinishedWriting();
    // Tells what the writing set aside, and its failure; a written export is then offered.
    void tellOutcome(const Writing& written);
    void offerExport();
    // Waits for the writing on its way, then makes whatever is still to be saved, also what a failure left.
    // An export that waits, or failed, is kept for the end.
    std::error_code saveEverything();
    void writeTheLastExport();
    // Before the window goes: a change that cannot be saved is told first.
    bool mayClose();
    // Nothing can be shown any more: a loss is said on stderr, and ends the process in failure.
    void saveAtTheEnd();

    const Context& context_;
    Storage storage_;
    Lifetime lifetime_;
    // One writing at a time, each save of the latest store, so that none overtakes another.
    std::unique_ptr<Writing> writing_;
    bool isWaiting_ = false;
    Milliseconds dueAt_{};
    Files pending_;
    std::optional<double> numberOfPixelsBottom_;
    bool checkScheduled_ = false;
    bool exportWaits_ = false;
    bool exportAtTheEnd_ = false;
    // Of the last save: what it left unsaved goes with the next, or at the close.
    std::error_code lastFailure_;
    bool lossTold_ = false;
    // A change saves again as it rebuilds the pages, and must not fail with an alert for each.
    bool failureOnScreen_ = false;
    // Of the alert that a change could not be saved, which the closing alert replaces.
    Lifetime unsavedAlert_;
};

}  // namespace varuno::shell
