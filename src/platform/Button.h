// A button made of a shape with a label, or of images.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/Group.h"
#include "platform/Shape.h"
#include "platform/Text.h"

namespace varuno {

struct ShapeButtonLook {
    RectangleLook shape{};
    Colour pressedFill = transparent;
    Colour pressedStroke = transparent;
    std::string_view label{};
    int fontSize = 1;
    Colour labelColour{1, 1, 1};
};

struct ImageButtonLook {
    std::string_view image{};
    // Empty for the same image.
    std::string_view pressedImage{};
    Point at{};
    // A width or a height of 0 follows from the other by the image's proportions.
    Size size{};
};

// It keeps every touch that begins on it, and lets the others pass.
class Button : public Group {
public:
    Button(Group& parent, const ShapeButtonLook& look);
    Button(Group& parent, const ImageButtonLook& look);

    // When a touch begins on it.
    void onPress(Action action) { pressAction_ = std::move(action); }
    // When that touch ends on it.
    void onRelease(Action action) { releaseAction_ = std::move(action); }

    // Only a button made of a shape has one.
    Text& label() const { return *label_; }

    Box localBounds() const override { return face_; }

private:
    Button(Group& parent, Point position);

    bool follow(const Touch& touch);

    Box face_;
    Handle<Text> label_;
    std::function<void(bool)> showPressed_;
    Action pressAction_;
    Action releaseAction_;
    bool held_ = false;
};

Button& addShapeButton(Group& parent, const ShapeButtonLook& look, Action onRelease = {});
Button& addImageButton(Group& parent, const ImageButtonLook& look, Action onRelease = {});

}  // namespace varuno
