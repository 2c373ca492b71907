#include "platform/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <clocale>
#include <cstdlib>
#include <future>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "platform/FolderLock.h"
#include "platform/desktop/AlertBox.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/SystemClock.h"

namespace varuno {
namespace {

std::filesystem::path documentsFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString();
}

// QApplication sets the process's locale as it starts, which would change how a number is read meanwhile on
// another thread.
class CLocaleOfThisThread {
public:
    CLocaleOfThisThread() : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (locale_) uselocale(locale_);
    }
    CLocaleOfThisThread(const CLocaleOfThisThread&) = delete;
    CLocaleOfThisThread& operator=(const CLocaleOfThisThread&) = delete;
    ~CLocaleOfThisThread() {
        if (!locale_) return;
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(locale_);
    }

private:
    locale_t locale_;
};

int refuseToStart(const Alert& reason) {
    AlertBox box(reason, nullptr, [](std::size_t) { QApplication::exit(); });
    box.show();
    QApplication::exec();
    return EXIT_FAILURE;
}

}  // namespace

int runOnDesktop(char* program, const DesktopApp& app) {
    EndingSignals endingSignals;
    // Reading the system's font configuration takes about ten milliseconds, which Qt would spend only once
    // it has started. Qt takes the startup notice's identifier out of the environment as it starts, which
    // must not happen while fontconfig reads it; with a notice, fontconfig waits for Qt.
    std::optional<std::jthread> fontConfiguration;
    if (!std::getenv("DESKTOP_STARTUP_ID")) {
        fontConfiguration.emplace([] {
            const CLocaleOfThisThread locale;
            FcInit();
        });
    }
    QApplication::setApplicationName(toQt(app.name));
    QApplication::setDesktopFileName(toQt(app.name));
    Documents documents(documentsFolder());
    const FolderLock lock(documentsFolder());
    // The files are read while Qt and the window start, once nothing else can write them.
    std::future<DesktopApp::Start> prepared;
    if (!lock.isHeldByAnother()) {
        prepared = std::async(std::launch::async, [&] {
            const CLocaleOfThisThread locale;
            return app.prepare(documents);
        });
    }

    int argc = 1;
    const QApplication application(argc, &program);
    // The app is destroyed as the loop ends, and makes its waiting save.
    endingSignals.listen();
    if (lock.isHeldByAnother()) return refuseToStart(app.alreadyOpen);

    SystemClock clock;
    Platform platform({Display{}, clock, documents, app.storeName}, app.title);
    std::shared_ptr<void> running;
    platform.stage().runEvent([&] { running = prepared.get()(platform); });
    const int status = QApplication::exec();
    running.reset();
    return platform.stage().endsInFailure() ? EXIT_FAILURE : status;
}

}  // namespace varuno
