#include "platform/desktop/Blur.h"

#include <algorithm>

namespace varuno {
namespace {

constexpr int passes = 4;

// Per channel, without unpacking.
QRgb mean(QRgb first, QRgb second) {
    return (first & second) + (((first ^ second) & 0xfefefefeU) >> 1U);
}

// The weights 1, 2, 1 along one row or column; repeated, they tend to a bell curve.
void smooth(QRgb* line, qsizetype count, qsizetype stride) {
    QRgb before = line[0];
    for (qsizetype index = 0; index < count; ++index) {
        const QRgb here = line[index * stride];
        const QRgb after = line[std::min(index + 1, count - 1) * stride];
        line[index * stride] = mean(here, mean(before, after));
        before = here;
    }
}

}  // namespace

void blur(QImage& image) {
    auto* const pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype width = image.width();
    const qsizetype height = image.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (qsizetype row = 0; row < height; ++row) smooth(pixels + row * width, width, 1);
        for (qsizetype column = 0; column < width; ++column) smooth(pixels + column, height, width);
    }
}

}  // namespace varuno
