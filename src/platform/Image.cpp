/*
 * Draws a picture into a box whose size is settled once, when the image is made. Named pictures
 * come from the stage's collection; a blurred capture brings a picture of its own and has no name.
 * Painting asks the picture for pixels of the size that the box takes on the device, so the
 * painter seldom has to scale them.
 */
#include "platform/Image.h"

#include <QPainter>
#include <cmath>
#include <utility>

#include "platform/Stage.h"
#include "platform/desktop/Blur.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Window.h"

namespace varuno {
namespace {

// A blurred picture has no detail to lose, so it is captured this many times smaller.
constexpr double captureReduction = 6;

// With an aspect of 2, a size of 0 by 50 becomes 100 by 50, and 100 by 0 becomes 100 by 50. If
// both are 0, the size stays 0.
Size completed(Size size, double aspect) {
    if (size.width == 0) return {size.height * aspect, size.height};
    if (size.height == 0) return {size.width, size.width / aspect};
    return size;
}

}  // namespace

Image::Image(Group& parent, const ImageLook& look, std::shared_ptr<Picture> picture)
    : Object(parent),
      name_(look.name),
      picture_(std::move(picture)),
      box_(Box::anchored(completed(look.size, picture_->aspect()), look.anchor)) {
    setPosition(look.at);
    if (look.rotation != 0) setRotation(look.rotation);
}

void Image::paint(QPainter& painter) const {
    // The determinant is the factor by which areas grow, so its root is the scale: doubling both
    // sides gives 4, hence 2. Rotation leaves it alone, and mirroring only turns its sign, which
    // abs() drops.
    const double scale = std::sqrt(std::abs(painter.deviceTransform().determinant()));
    const QPixmap pixels = picture_->scaledTo(QSizeF(box_.width * scale, box_.height * scale).toSize());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, painter.worldTransform().isRotating());
    painter.drawPixmap(toQt(box_), pixels, pixels.rect());
}

Image& addImage(Group& parent, const ImageLook& look) {
    return parent.add<Image>(look, parent.stage().pictures().named(look.name));
}

Image& addBlurredCapture(Group& parent, double brightness) {
    const Box content = parent.stage().display().contentBox();
    // Captured before the new image is added, so the image is not in its own picture. A content of
    // 1080 by 1920 gives 180 by 320 pixels.
    QImage pixels = parent.stage().window().capture((toQt(content).size() / captureReduction).toSize());
    blur(pixels);
    // Black laid over at an opacity of 0.3 leaves 0.7 of each channel, for a brightness of 0.7.
    QPainter(&pixels).fillRect(pixels.rect(), toQt(Colour{0, 0, 0, 1 - brightness}));
    return parent.add<Image>(ImageLook{.at = parent.toLocal(content.centre()), .size = content.size()},
                             std::make_shared<Picture>(std::move(pixels)));
}

}  // namespace varuno
