// Decodes the embedded drawings on a few threads while the app starts, so that the first paints do not wait.
#pragma once

#include <QImage>
#include <QString>
#include <atomic>
#include <future>
#include <map>
#include <thread>
#include <vector>

namespace varuno {

// Each image is handed over once: a drawing shown again after it was let go is read again.
class AheadDecoding {
public:
    explicit AheadDecoding(const std::vector<QString>& paths);
    AheadDecoding(const AheadDecoding&) = delete;
    AheadDecoding& operator=(const AheadDecoding&) = delete;
    ~AheadDecoding();

    // Its pixels: a null image for a slide; no future at all once it was handed over.
    std::future<QImage> take(const QString& path);

    // Waits until every drawing is decoded and the threads are gone.
    void finish();

private:
    void decodeUntilDone(const std::stop_token& stop);

    std::vector<QString> paths_;
    std::vector<std::promise<QImage>> decoded_;
    std::map<QString, std::future<QImage>> waiting_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::jthread> threads_;
};

}  // namespace varuno
