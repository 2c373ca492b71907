// The layer's values as Qt's.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Geometry.h"

namespace varuno {

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QRectF toQt(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}

// The length comes from the view, so the text needs no terminating null. Bytes that are not valid
// UTF-8 turn into replacement characters.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QColor toQt(const Colour& colour) {
    // Out-of-range values are held at the ends, 1.2 becoming 1.0, since an alpha beyond them would
    // make fromRgbF return an invalid colour.
    const auto channel = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(channel(colour.red), channel(colour.green), channel(colour.blue),
                            channel(colour.alpha));
}

}  // namespace varuno
