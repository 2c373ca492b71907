// The slideshow that explains the app, paged by drags, flings and two arrows.
#pragma once

#include <optional>

#include "common/View.h"
#include "platform/Button.h"
#include "platform/Tweens.h"

namespace varuno::shell {

class Tutorial : public View {
public:
    // It has removed itself when `onFinished` is called.
    Tutorial(Group& parent, const Context& context, Action onFinished);

private:
    struct Drag {
        Milliseconds startTime;
        double previousX;
    };

    void drawSlides();
    void drawText(int slide, const Phrase& words, double y, double height, Align align);
    void drawControls(Action onFinished);
    Button& addControl(std::string_view image, double x, Action onPress);

    void tutorialSwipeListener(const Touch& touch);
    void glideBy(int step);
    void select(int slide);
    double xOf(int slide) const;

    Group& tutorialSlidesGroup_;
    Mover mover_;
    Handle<Object> myCircle_;
    Handle<Button> arrowLeft_;
    Handle<Button> arrowRight_;
    Handle<Button> tickToFinishTuto_;
    std::optional<Drag> drag_;
    int slide_ = 0;
};

}  // namespace varuno::shell
