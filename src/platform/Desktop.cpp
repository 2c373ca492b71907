#include "platform/Desktop.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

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
    int argc = 1;
    const QApplication application(argc, &program);
    QApplication::setApplicationName(toQt(app.name));
    QApplication::setDesktopFileName(toQt(app.name));

    Documents documents(documentsFolder());
    const FolderLock lock(documentsFolder());
    if (lock.isHeldByAnother()) return refuseToStart(app.alreadyOpen);

    SystemClock clock;
    Platform platform({Display{}, clock, documents, app.storeName}, app.title);
    std::shared_ptr<void> running;
    platform.stage().runEvent([&] { running = app.start(platform); });
    return QApplication::exec();
}

}  // namespace varuno
