#include "platform/desktop/AheadDecoding.h"

#include <QImageReader>
#include <algorithm>

namespace varuno {
namespace {

// Enough for the few dozen drawings to be ready before the first screen is built.
constexpr unsigned decodingThreads = 4;
// The tutorial's full-screen slides, shown one at a time, are left for when they show.
constexpr int largestDrawing = 512 * 512;

// Null for a slide.
QImage decodedDrawing(const QString& path) {
    QImageReader reader(path, "png");
    const QSize size = reader.size();
    return size.width() * size.height() <= largestDrawing ? reader.read() : QImage();
}

}  // namespace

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

void AheadDecoding::finish() {
    for (std::jthread& thread : threads_) {
        if (thread.joinable()) thread.join();
    }
}

std::future<QImage> AheadDecoding::take(const QString& path) {
    const auto found = waiting_.find(path);
    if (found == waiting_.end()) return {};
    std::future<QImage> pixels = std::move(found->second);
    waiting_.erase(found);
    return pixels;
}

}  // namespace varuno
