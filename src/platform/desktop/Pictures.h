// The embedded images, decoded ahead on a few threads, and let go when nothing shows them any more.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace varuno {

class Picture {
public:
    // Waits for the pixels decoded ahead, if any, only when it is first painted.
    explicit Picture(QString path, std::future<QImage> decodedAhead = {});
    explicit Picture(QImage pixels);

    // Width over height.
    double aspect() const { return aspect_; }

    // Resampled once to the size it has on the screen, which keeps it crisp and cheap to paint.
    QPixmap scaledTo(QSize size);

private:
    QString path_;
    std::future<QImage> decodedAhead_;
    QImage pixels_;
    double aspect_ = 1;
    std::vector<QPixmap> scaled_;
};

// Every embedded drawing is decoded while the app starts, so that the first paints do not wait for them.
// Each is handed over once: a drawing shown again after it was let go is read again.
class AheadDecoding {
public:
    explicit AheadDecoding(const std::vector<QString>& paths);
    AheadDecoding(const AheadDecoding&) = delete;
    AheadDecoding& operator=(const AheadDecoding&) = delete;
    ~AheadDecoding();

    // Its pixels: a null image for a slide; no future at all once it was handed over.
    std::future<QImage> take(const QString& path);

private:
    void decodeUntilDone(const std::stop_token& stop);

    std::vector<QString> paths_;
    std::vector<std::promise<QImage>> decoded_;
    std::map<QString, std::future<QImage>> waiting_;
    std::atomic<std::size_t> next_ = 0;
    std::vector<std::jthread> threads_;
};

class Pictures {
public:
    Pictures();

    static QString pathOf(std::string_view name);
    std::shared_ptr<Picture> named(std::string_view name);

private:
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> inUse_;
    AheadDecoding ahead_;
};

}  // namespace varuno
