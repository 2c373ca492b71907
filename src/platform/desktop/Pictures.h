// The embedded images, decoded ahead on a few threads, and let go when nothing shows them any more.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desktop/AheadDecoding.h"

namespace varuno {

class Picture {
public:
    // Waits for the pixels decoded ahead, if any, only when it is first painted.
    Picture(QString path, std::future<QImage> decodedAhead);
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

class Pictures {
public:
    Pictures();

    static QString pathOf(std::string_view name);
    std::shared_ptr<Picture> named(std::string_view name);
    void finishDecodingAhead() { ahead_.finish(); }

private:
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> inUse_;
    AheadDecoding ahead_;
};

}  // namespace varuno
