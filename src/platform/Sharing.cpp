#include "platform/Sharing.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>

#include "platform/Documents.h"
#include "platform/Stage.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/Window.h"

namespace varuno {
namespace {

QString nameOf(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

// Read to its end: the bound on what is read is there for the store's own files, and an export of a large
// store may pass it.
std::error_code readWhole(const std::filesystem::path& path, std::string& bytes) {
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) return {errno != 0 ? errno : ENOENT, std::generic_category()};
    bytes.assign(std::istreambuf_iterator<char>(file), {});
    return file.bad() ? std::make_error_code(std::errc::io_error) : std::error_code{};
}

// A file of that name is replaced only by a complete copy.
std::error_code copyWhole(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string bytes;
    if (const auto error = readWhole(from, bytes)) return error;
    Documents folder(to.parent_path());
    const std::string name = to.filename();
    const std::string draft = "." + name + ".part";
    // A draft that an earlier copy left behind.
    std::ignore = folder.remove(draft);
    auto error = folder.write(draft, bytes);
    if (!error) error = folder.rename(draft, name);
    if (error) std::ignore = folder.remove(draft);
    return error;
}

}  // namespace

void Sharing::openMailWindow(std::string_view subject, const std::filesystem::path& attachment) {
    QStringList arguments{QStringLiteral("--utf8"), QStringLiteral("--subject"), toQt(subject)};
    if (QFile::exists(nameOf(attachment))) arguments << QStringLiteral("--attach") << nameOf(attachment);
    QProcess::startDetached(QStringLiteral("xdg-email"), arguments);
}

void Sharing::openShareSheet(const std::filesystem::path& file, std::string_view locale,
                             const Lifetime& owner, FailureListener onFailure) {
    // A dialog takes its words when it is made, and the translator goes with it.
    auto translator = std::make_unique<QTranslator>();
    const bool isTranslated =
        translator->load(QLocale(toQt(locale)), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get());
    auto* dialog = new QFileDialog(&stage_.window(), nameOf(file.filename()),
                                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (isTranslated) translator.release()->setParent(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectFile(nameOf(file.filename()));
    const auto copy = [&stage = stage_, file, watch = owner.watch(),
                       listener = std::move(onFailure)](const QString& chosen) {
        const auto error = copyWhole(file, QFile::encodeName(chosen).toStdString());
        if (error && !watch.expired()) stage.runEvent([&] { listener(error); });
    };
    // Queued, so that an alert comes once the dialog has gone.
    QObject::connect(dialog, &QFileDialog::fileSelected, &stage_.window(), copy, Qt::QueuedConnection);
    *sheetIsOpen_ = true;
    const auto hasGone = [isOpen = sheetIsOpen_] { *isOpen = false; };
    QObject::connect(dialog, &QDialog::finished, hasGone);
    QObject::connect(dialog, &QObject::destroyed, hasGone);
    stage_.cancelTouchAfterEvent();
    dialog->open();
}

}  // namespace varuno
