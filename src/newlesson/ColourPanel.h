// The colour picker's controls: the square of shades, the hue bar, the opacity bar and the preview.
#pragma once

#include "newlesson/ColourMix.h"
#include "platform/Group.h"
#include "platform/Shape.h"

namespace varuno::newlesson {

// Its position is the centre of the panel.
class ColourPanel : public Group {
public:
    // `side` is the square's, in content units.
    ColourPanel(Group& parent, double side, Colour start);

    Colour colour() const { return mixedColour(mix_); }

private:
    // Given the touch as fractions of the square's width and height, each from 0 to 1.
    using Control = void (ColourPanel::*)(Point fractions, const Touch& touch);

    void addSquare();
    void addHueBar();
    void addOpacityBar();
    Shape& addMarker(Point centre, Size size);
    void listen(Object& surface, Control control);

    void onSquareTouch(Point fractions, const Touch& touch);
    void onHueBarTouch(Point fractions, const Touch& touch);
    void onAlphaBarTouch(Point fractions, const Touch& touch);

    void setPickerColor(Colour start);
    void placeBarNode(double fraction);
    void updateColor();

    double side_;
    ColourMix mix_;
    Handle<Shape> square_;
    Handle<Shape> cursor_;
    Handle<Shape> barNode_;
    Handle<Shape> opacityBar_;
    Handle<Shape> knob_;
    Handle<Shape> preview_;
    // The control on which the current touch began.
    const Object* held_ = nullptr;
};

}  // namespace varuno::newlesson
