// The embedded images, decoded when first painted and let go when nothing shows them any more.
#pragma once

#include <QImage>
#include <QPixmap>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varuno {

class Picture {
public:
    explicit Picture(QString path);
    explicit Picture(QImage pixels);

    // Width over height.
    double aspect() const { return aspect_; }

    // Resampled once to the size it has on the screen, which keeps it crisp and cheap to paint.
    QPixmap scaledTo(QSize size);

private:
    QString path_;
    QImage pixels_;
    double aspect_ = 1;
    std::vector<QPixmap> scaled_;
};

class Pictures {
public:
    Pictures();

    static QString pathOf(std::string_view name);
    std::shared_ptr<Picture> named(std::string_view name);

private:
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> inUse_;
};

}  // namespace varuno
