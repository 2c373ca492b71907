/*
 * Starts the app in an order that its parts depend on: the application's name is set before the
 * documents folder is asked for, since the folder's path contains it, and the folder is locked
 * before anything reads from it. The documents are then prepared on a second thread while Qt
 * starts on this one, and the two meet in an event run on the stage. A second copy shows an alert
 * and ends with failure.
 */
#include "platform/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>
#include <future>

#include "platform/FolderLock.h"
#include "platform/desktop/AlertBox.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/EndingSignals.h"
#include "platform/desktop/FontConfiguration.h"
#include "platform/desktop/SystemClock.h"

namespace varuno {
namespace {

std::filesystem::path documentsFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString();
}

int refuseToStart(const Alert& reason) {
    // Whichever button is chosen, it ends the loop that exec() starts below.
    AlertBox box(reason, nullptr, [](std::size_t) { QApplication::exit(); });
    box.show();
    QApplication::exec();
    return EXIT_FAILURE;
}

}  // namespace

int runOnDesktop(char* program, const DesktopApp& app) {
    EndingSignals endingSignals;
    const auto fontConfiguration = readFontConfigurationAhead();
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
    // get() waits for the preparation to finish, and rethrows here, inside the event, what it
    // threw.
    platform.stage().runEvent([&] { running = prepared.get()(platform); });
    const int status = QApplication::exec();
    // The app goes while the platform and the clock still stand, and before the stage is asked how
    // it ended.
    running.reset();
    return platform.stage().endsInFailure() ? EXIT_FAILURE : status;
}

}  // namespace varuno
