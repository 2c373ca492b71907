#include "shell/Saver.h"

#include <cerrno>
#include <cstdio>
#include <functional>
#include <tuple>
#include <utility>

#include "shell/Texts.h"
#include "store/Export.h"

namespace varuno::shell {
namespace {

constexpr std::string_view storeThatExportsByMail = "apple";

std::string reasonFor(std::error_code error, Language language) {
    const auto said = [&](const Phrase& phrase) { return std::string(phrase.in(language)); };
    const auto failed = [&](const Phrase& words) {
        return said(texts::storageFailed) + " (" + said(words) + ").";
    };
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT: return said(texts::storageIsFull);
        case EACCES:
        case EPERM: return said(texts::accessDenied);
        case EROFS: return said(texts::storageIsReadOnly);
        case ENOENT: return said(texts::notFound);
        case EFBIG: return said(texts::fileWouldBeTooLarge);
        case EIO: return failed(texts::inputOutputError);
        case ENOMEM: return failed(texts::outOfMemory);
        case EMFILE: return failed(texts::tooManyOpenFiles);
        case ENFILE: return failed(texts::tooManyOpenFilesInSystem);
        case ENAMETOOLONG: return failed(texts::nameTooLong);
        case ELOOP: return failed(texts::tooManyLinks);
        case EISDIR: return failed(texts::isAFolder);
        case ENOTDIR: return failed(texts::isNotAFolder);
        case ETIMEDOUT: return failed(texts::timedOut);
        case EBUSY: return failed(texts::busy);
        case ESTALE: return failed(texts::staleFile);
        case ENOTCONN: return failed(texts::notConnected);
        case EAGAIN: return failed(texts::unavailableForNow);
        case EINTR: return failed(texts::interrupted);
        case ENXIO: return failed(texts::noSuchDevice);
        case EOPNOTSUPP: return failed(texts::notSupported);
        case ENOLCK: return failed(texts::noLocks);
        default: return said(texts::storageFailed) + " (" + error.message() + ").";
    }
}

ScreenMetrics metricsOf(const Context& context) {
    const auto measure = [&stage = context.platform.stage()](const std::string& text, int fontSize) {
        const Size size = stage.measure(text, fontSize);
        return TextExtent{size.width, size.height};
    };
    return {context.grid.generalWidth(), context.grid.generalHeight(), measure};
}

}  // namespace

bool Saver::load() {
    const LoadReport loaded = storage_.load(context_.myData, metricsOf(context_), context_.platform.today());
    Platform& platform = context_.platform;
    if (!loaded.movedAside.empty()) platform.alerts().show(report(texts::filesMovedAside, loaded.movedAside));
    // The file may be sound: the user can mend what keeps it from being read and start again.
    if (const auto& unread = loaded.unreadable) {
        platform.alerts().show(report(texts::cannotRead, "\n" + unread->name, unread->error), lifetime_,
                               [&platform](std::size_t) { platform.stage().close(); });
        return false;
    }
    if (loaded.stuck)
        reportFailedSave(report(texts::fileIsStuck, "\n" + loaded.stuck->name, loaded.stuck->error),
                         lifetime_);
    lastFailure_ = loaded.saveError;
    if (loaded.saveError) reportFailedSave(report(texts::couldNotSave, "", loaded.saveError), unsavedAlert_);
    return true;
}

Saver::Saver(const Context& context, Storage storage) : context_(context), storage_(std::move(storage)) {
    Stage& stage = context_.platform.stage();
    stage.beforeClosing(lifetime_, [this] { return mayClose(); });
    // As Qt ends the process when the display goes away.
    stage.atExit(lifetime_, [this] { saveAtTheEnd(); });
}

Saver::~Saver() {
    saveAtTheEnd();
}

void Saver::save(Files files) {
    pending_ |= files;
    waitForTheFrame();
}

// Nothing reads it, so it goes whenever a save goes, and its failure is not worth telling.
void Saver::saveNumberOfPixelsBottom(double number) {
    numberOfPixelsBottom_ = number;
    waitForTheFrame();
}

// The frame that shows the change is painted before the save is printed.
void Saver::waitForTheFrame() {
    if (!std::exchange(isWaiting_, true)) dueAt_ = timers().now() + saveDelay;
    checkSoon(saveDelay);
}

void Saver::checkSoon(Milliseconds delay) {
    if (std::exchange(checkScheduled_, true)) return;
    timers().after(delay, lifetime_, [this] {
        checkScheduled_ = false;
        check();
    });
}

void Saver::check() {
    if (const auto written = takeFinishedWriting()) tellOutcome(*written);
    if (!writing_ && std::exchange(exportWaits_, false)) beginExport();
    if (!writing_ && isWaiting_ && timers().now() >= dueAt_) begin();
    if (writing_) return checkSoon(checkPeriod);
    if (isWaiting_) checkSoon(dueAt_ - timers().now());
}

void Saver::begin() {
    isWaiting_ = false;
    writing_ = std::make_unique<Writing>(Writing{storage_.print(context_.myData, std::exchange(pending_, {})),
                                                 std::exchange(numberOfPixelsBottom_, {})});
    context_.platform.background().post([&storage = storage_, &writing = *writing_] {
        writing.error = storage.write(std::move(writing.printed));
        if (writing.numberOfPixelsBottom) storage.saveNumberOfPixelsBottom(*writing.numberOfPixelsBottom);
    });
}

// Printed here, as myData is; written on the background thread, so that a disk that hangs leaves the screen
// be.
void Saver::beginExport() {
    writing_ = std::make_unique<Writing>(Writing{{}, {}, storage_.printExport(context_.myData)});
    context_.platform.background().post([&storage = storage_, &writing = *writing_] {
        writing.error = storage.writeExport(*writing.exported);
    });
}

std::unique_ptr<Saver::Writing> Saver::takeFinishedWriting() {
    if (!writing_ || !context_.platform.background().isIdle()) return nullptr;
    return std::move(writing_);
}

void Saver::tellOutcome(const Writing& written) {
    if (written.exported) {
        reportSetAside();
        if (written.error)
            return context_.platform.alerts().show(report(texts::couldNotExport, "", written.error));
        return offerExport();
    }
    lastFailure_ = written.error;
    reportSetAside();
    if (written.error) reportFailedSave(report(texts::couldNotSave, "", written.error), unsavedAlert_);
}

std::error_code Saver::saveEverything() {
    context_.platform.background().finish();
    // An export is not offered any more: its sheet would open over the closing alert, or as the window goes.
    // One that failed, or waits, is written as the app ends.
    if (const auto written = std::exchange(writing_, {}); written && !written->exported) {
        lastFailure_ = written->error;
    } else if (written && written->error) {
        exportAtTheEnd_ = true;
    }
    if (std::exchange(exportWaits_, false)) exportAtTheEnd_ = true;
    if (!std::exchange(isWaiting_, false) && !lastFailure_) return {};
    // The storage saves again, with these, the files of a save that failed.
    lastFailure_ = storage_.save(context_.myData, std::exchange(pending_, {}));
    if (numberOfPixelsBottom_) storage_.saveNumberOfPixelsBottom(*std::exchange(numberOfPixelsBottom_, {}));
    return lastFailure_;
}

// Once told, the window goes at the next close, which the alert's button makes.
bool Saver::mayClose() {
    if (lossTold_) return true;
    const auto error = saveEverything();
    if (!error) return true;
    lossTold_ = true;
    // The loss is told once, by this alert.
    if (context_.platform.alerts().withdraw(unsavedAlert_)) failureOnScreen_ = false;
    context_.platform.alerts().show(report(texts::changesLost, "", error), lifetime_,
                                    [this](std::size_t) { context_.platform.stage().close(); });
    return false;
}

void Saver::saveAtTheEnd() {
    const auto error = saveEverything();
    if (error) {
        sayOnStderr(texts::changesLost, error);
        context_.platform.stage().endInFailure();
    }
    writeTheLastExport();
}

// After the data, which comes first. No data is lost with it, so its failure leaves the process ending well.
void Saver::writeTheLastExport() {
    if (!std::exchange(exportAtTheEnd_, false)) return;
    if (const auto error = storage_.saveExport(context_.myData)) sayOnStderr(texts::couldNotExport, error);
}

void Saver::sayOnStderr(const Phrase& what, std::error_code error) const {
    const std::string said = "Varuno: " + report(what, "", error).message + "\n";
    std::ignore = std::fputs(said.c_str(), stderr);
}

// The storage serves one thread at a time: the export waits for the writing on its way, the screen does not.
void Saver::exportAllData() {
    if (const auto written = takeFinishedWriting()) tellOutcome(*written);
    const bool isOnItsWay = exportWaits_ || (writing_ && writing_->exported);
    if (isOnItsWay || context_.platform.sharing().isShareSheetOpen()) return;
    if (writing_) {
        exportWaits_ = true;
    } else {
        beginExport();
    }
    checkSoon(checkPeriod);
}

void Saver::offerExport() {
    Platform& platform = context_.platform;
    const auto file = platform.documents().pathOf(exportFileName);
    if (platform.storeName() == storeThatExportsByMail) {
        return Sharing::openMailWindow(context_.say(texts::mailSubject), file);
    }
    platform.sharing().openShareSheet(
        file, context_.say(texts::dialogLocale), lifetime_, [this](std::error_code error) {
            context_.platform.alerts().show(report(texts::couldNotCopy, "", error));
        });
}

Alert Saver::report(const Phrase& what, const std::string& detail, std::error_code error) const {
    return alertIn([&](Language language) {
        std::string message = std::string(what.in(language)) + detail;
        if (error) message += "\n" + std::string(texts::reason.in(language)) + reasonFor(error, language);
        return message;
    });
}

// "work.json → work.json.damaged", one to a line.
Alert Saver::report(const Phrase& what, const std::vector<MovedFile>& files) const {
    return alertIn([&](Language language) {
        std::string message(what.in(language));
        for (const MovedFile& file : files) {
            message += "\n" + file.name + " → " + file.newName;
            if (file.reason == std::errc::file_too_large)
                message += " (" + std::string(texts::tooLargeToRead.in(language)) + ")";
        }
        return message;
    });
}

Alert Saver::alertIn(const std::function<std::string(Language)>& messageIn) const {
    // The language may be among what was lost, or not chosen yet.
    const WorkRecord& work = context_.myData.work;
    const std::string message = work.selectedLanguage
                                    ? messageIn(work.language())
                                    : messageIn(Language::English) + "\n\n" + messageIn(Language::French);
    return context_.alertOf(texts::warning, {message}, {texts::ok});
}

// Only odd files made while the app runs stand in the way of a save.
void Saver::reportSetAside() {
    const std::vector<MovedFile> setAside = storage_.takeSetAside();
    if (!setAside.empty()) context_.platform.alerts().show(report(texts::setAsideWhileSaving, setAside));
}

void Saver::reportFailedSave(Alert alert, const Lifetime& owner) {
    if (std::exchange(failureOnScreen_, true)) return;
    context_.platform.alerts().show(std::move(alert), owner,
                                    [this](std::size_t) { failureOnScreen_ = false; });
}

}  // namespace varuno::shell
