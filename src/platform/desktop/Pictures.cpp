#include "platform/desktop/Pictures.h"

#include <QDir>
#include <QImageReader>
#include <algorithm>
#include <utility>

#include "platform/desktop/Conversions.h"

// Pulls the embedded images out of the static library; the macro cannot stand in a namespace.
static void linkImages() {  // NOLINT(misc-use-anonymous-namespace)
    Q_INIT_RESOURCE(images);
}

namespace varuno {
namespace {

// One image may show at a few sizes at once; resizing the window must not keep them all.
constexpr std::size_t sizesKept = 3;

QString imageFolder() {
    return QStringLiteral(":/images/");
}

std::vector<QString> embeddedImages() {
    linkImages();
    std::vector<QString> paths;
    for (const QString& name : QDir(imageFolder()).entryList(QDir::Files))
        paths.push_back(imageFolder() + name);
    return paths;
}

double aspectOf(QSize size) {
    return size.isEmpty() ? 1 : static_cast<double>(size.width()) / size.height();
}

}  // namespace

Picture::Picture(QString path, std::future<QImage> decodedAhead)
    : path_(std::move(path)), decodedAhead_(std::move(decodedAhead)) {
    const QSize size = QImageReader(path_, "png").size();
    if (size.isEmpty()) qCritical("No image %s", qPrintable(path_));
    aspect_ = aspectOf(size);
}

Picture::Picture(QImage pixels) : pixels_(std::move(pixels)), aspect_(aspectOf(pixels_.size())) {}

QPixmap Picture::scaledTo(QSize size) {
    const auto known = std::ranges::find(scaled_, size, &QPixmap::size);
    if (known != scaled_.end()) return *known;
    // The pixels decoded ahead serve once: a picture on screen keeps only its scaled copies, and any other
    // size is read again.
    QImage source = decodedAhead_.valid() ? decodedAhead_.get() : pixels_;
    if (source.isNull() && !path_.isEmpty()) source = QImage(path_, "png");
    if (source.isNull() || size.isEmpty()) return {};
    if (scaled_.size() == sizesKept) scaled_.erase(scaled_.begin());
    return scaled_.emplace_back(
        QPixmap::fromImage(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

Pictures::Pictures() : ahead_(embeddedImages()) {}

QString Pictures::pathOf(std::string_view name) {
    return imageFolder() + toQt(name);
}

std::shared_ptr<Picture> Pictures::named(std::string_view name) {
    auto& known = inUse_[std::string(name)];
    auto picture = known.lock();
    if (picture) return picture;
    known = picture = std::make_shared<Picture>(pathOf(name), ahead_.take(pathOf(name)));
    return picture;
}

}  // namespace varuno
