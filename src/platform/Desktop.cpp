#include "platform/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include <fontconfig/fontconfig.h>

#include "platform/FolderLock.h"
#include "platform/desktop/AlertBox.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/SystemClock.h"

namespace varuno {
namespace {

std::filesystem::path documentsFolder() {
    return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).toStdString();
}

int refuseToStart(const Alert& reason) {
    AlertBox box(reason, nullptr, [](std::size_t) { QApplication::exit(); });
    box.show();
    QApplication::exec();
    return EXIT_FAILURE;
}

}  // namespace

int runOnDesktop(char* program, const DesktopApp& app) {
    // Reading the system's font configuration takes about ten milliseconds, which Qt would spend only once
    // it has started.
    const std::jthread fontConfiguration([] { FcInit(); });
    QApplication::setApplicationName(toQt(app.name));
    QApplication::setDesktopFileName(toQt(app.name));
    Documents documents(documentsFolder());
    const FolderLock lock(documentsFolder());
    // The files are read while Qt and the window start, once nothing else can write them.
    std::future<DesktopApp::Start> prepared;
    if (!lock.isHeldByAnother()) prepared = std::async(std::launch::async, app.prepare, std::ref(documents));

    int argc = 1;
    const QApplication application(argc, &program);
    if (lock.isHeldByAnother()) return refuseToStart(app.alreadyOpen);

    SystemClock clock;
    Platform platform({Display{}, clock, documents, app.storeName}, app.title);
    std::shared_ptr<void> running;
    platform.stage().runEvent([&] { running = prepared.get()(platform); });
    return QApplication::exec();
}

}  // namespace varuno
