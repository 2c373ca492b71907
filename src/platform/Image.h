// An embedded image, loaded by its file name and scaled.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Group.h"

namespace varuno {

class Picture;

struct ImageLook {
    std::string_view name{};
    Point at{};
    // A width or a height of 0 follows from the other by the image's proportions.
    Size size{};
    Anchor anchor = anchor::centre;
    double rotation = 0;
};

class Image : public Object {
public:
    Image(Group& parent, const ImageLook& look, std::shared_ptr<Picture> picture);

    const std::string& name() const { return name_; }
    Box localBounds() const override { return box_; }

private:
    void paint(QPainter& painter) const override;

    std::string name_;
    std::shared_ptr<Picture> picture_;
    Box box_;
};

Image& addImage(Group& parent, const ImageLook& look);

// What the screen shows at this moment, blurred and with every channel multiplied by `brightness`, laid
// over the whole content.
Image& addBlurredCapture(Group& parent, double brightness);

}  // namespace varuno
