// The blur filter.
#pragma once

#include <QImage>

namespace varuno {

// Spreads each pixel of an opaque 32-bit image over a few pixels around it.
void blur(QImage& image);

}  // namespace varuno
