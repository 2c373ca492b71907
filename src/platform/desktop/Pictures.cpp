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
// Enough for the few dozen drawings to be ready before the first screen is built.
constexpr unsigned decodingThreads = 4;
// The drawings are decoded ahead; the tutorial's full-screen slides, shown one at a time, are not.
constexpr int largestDrawing = 512 * 512;

QString imageFolder() {
    return QStringLiteral(":/images/");
}

// Null for a slide.
QImage decodedDrawing(const QString& path) {
    QImageReader reader(path, "png");
    const QSize size = reader.size();
    return size.width() * size.height() <= largestDrawing ? reader.read() : QImage();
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
    if (decodedAhead_.valid()) pixels_ = decodedAhead_.get();
    const QImage source = pixels_.isNull() ? QImage(path_, "png") : pixels_;
    if (source.isNull() || size.isEmpty()) return {};
    if (scaled_.size() == sizesKept) scaled_.erase(scaled_.begin());
    return scaled_.emplace_back(
        QPixmap::fromImage(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

AheadDecoding::AheadDecoding(const std::vector<QString>& paths) : paths_(paths), decoded_(paths.size()) {
    for (std::size_t index = 0; index < paths_.size(); ++index)
        waiting_.emplace(paths_[index], decoded_[index].get_future());
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, decodingThreads);
    for (unsigned thread = 0; thread < threads; ++thread)
        threads_.emplace_back([this](const std::stop_token& stop) { decodeUntilDone(stop); });
}

// What is left undecoded is not waited for.
AheadDecoding::~AheadDecoding() {
    for (std::jthread& thread : threads_) thread.request_stop();
}

// Every future gets an image, if only a null one, so that none is left waiting.
void AheadDecoding::decodeUntilDone(const std::stop_token& stop) {
    for (std::size_t index = next_++; index < paths_.size(); index = next_++)
        decoded_[index].set_value(stop.stop_requested() ? QImage() : decodedDrawing(paths_[index]));
}

std::future<QImage> AheadDecoding::take(const QString& path) {
    const auto found = waiting_.find(path);
    if (found == waiting_.end()) return {};
    std::future<QImage> pixels = std::move(found->second);
    waiting_.erase(found);
    return pixels;
}

namespace {

std::vector<QString> embeddedImages() {
    linkImages();
    std::vector<QString> paths;
    for (const QString& name : QDir(imageFolder()).entryList(QDir::Files))
        paths.push_back(imageFolder() + name);
    return paths;
}

}  // namespace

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
