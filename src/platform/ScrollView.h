// A window onto a larger content that a finger, the wheel or code scrolls, with momentum and no bounce.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "platform/Colour.h"
#include "platform/Group.h"
#include "platform/Tweens.h"

namespace varuno {

enum class Scrolls { Vertically, Sideways, BothWays };

struct ScrollViewLook {
    Box frame{};
    Scrolls scrolls = Scrolls::Vertically;
    Colour background = transparent;
    // How far it scrolls beyond the right and bottom edges of what the content holds.
    Size margin{};
    // For a table wider than it is tall: where it can go no further up or down, a one-way wheel takes it
    // sideways, so that the wheel reaches its last columns.
    bool wheelGoesOnSideways = false;
};

// It scrolls with the touches that no object of its content has handled.
class ScrollView : public Group {
public:
    ScrollView(Group& parent, const ScrollViewLook& look);

    // Draw into this group; content().toLocal(touch.position) is a touch in the content's coordinates.
    Group& content() const { return content_; }

    // The point of the content at the view's top left corner: positive once scrolled.
    Point scrollPosition() const { return Point{} - content_.position(); }

    // Scrolling by code reaches its target even beyond the content's ends, and even while locked.
    void scrollTo(Point position);
    void scrollTo(Point position, Tween tween);

    // A locked view moves neither for the finger nor for the wheel, and locking it stops whatever move is
    // under way, so that it stays where code then puts it.
    void setLocked(bool locked);

    // Makes a touch that began on another object its own drag.
    void takeOver(const Touch& touch);

    // Hears every phase of the touches that the view itself gets.
    void onScrollTouch(std::function<void(const Touch&)> listener) { listener_ = std::move(listener); }

    void turnWheel(Point distance);
    void stopGliding();

private:
    struct Drag {
        // Where the content stood when the finger had gone far enough to scroll it.
        std::optional<Point> from;
        Box range;
        std::deque<Touch> recent;
    };

    bool follow(const Touch& touch);
    void drag(Drag& drag, const Touch& touch);
    void glide(const Drag& drag, const Touch& release);
    Box range() const;

    Scrolls scrolls_;
    Size margin_;
    bool wheelGoesOnSideways_;
    Group& content_;
    Mover mover_;
    std::function<void(const Touch&)> listener_;
    std::optional<Drag> drag_;
    bool locked_ = false;
    bool gliding_ = false;
};

ScrollView& addScrollView(Group& parent, const ScrollViewLook& look);

}  // namespace varuno
