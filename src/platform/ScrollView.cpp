/*
 * Scrolls by moving the content group to the negative of the scroll position. Touches enter
 * through follow(), which keeps one Drag from the first phase to the last: drag() moves the
 * content with the finger, and glide() turns the speed of the release into a tween. Finger and
 * wheel are clamped to range(), whereas scrollTo() itself accepts positions beyond it. Each move
 * goes through scrollTo(), which also clears gliding_.
 */
#include "platform/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/Shape.h"

namespace varuno {
namespace {

// A finger that strays less than this is still a tap.
constexpr double dragSlop = 10;
// The speed of a release is that of the moves in this last stretch.
constexpr Milliseconds speedWindow = 100ms;
// These two speeds are in coordinate units per millisecond.
constexpr double slowestGlide = 0.15;
constexpr double fastestGlide = 15;
// A glide covers what its first speed would cover in this time.
constexpr double glideReachMs = 350;

double length(Point vector) {
    return std::hypot(vector.x, vector.y);
}

// std::clamp needs its lower bound not to exceed the upper one, so the range must not have a
// negative size.
Point clamped(Point point, const Box& range) {
    return {std::clamp(point.x, range.left, range.right()), std::clamp(point.y, range.top, range.bottom())};
}

}  // namespace

ScrollView::ScrollView(Group& parent, const ScrollViewLook& look)
    : Group(parent, look.frame.topLeft()),
      scrolls_(look.scrolls),
      margin_(look.margin),
      wheelGoesOnSideways_(look.wheelGoesOnSideways),
      content_(add()),
      mover_(content_) {
    clipTo({0, 0, look.frame.width, look.frame.height});
    // The content was added in the initialiser list, so the background has to be sent behind it.
    addRectangle(*this, Group::localBounds(), look.background).toBack();
    onTouch([this](const Touch& touch) { return follow(touch); });
}

void ScrollView::scrollTo(Point position) {
    gliding_ = false;
    mover_.jumpTo(Point{} - position);
}

void ScrollView::scrollTo(Point position, Tween tween) {
    gliding_ = false;
    mover_.moveTo(Point{} - position, std::move(tween));
}

void ScrollView::setLocked(bool locked) {
    locked_ = locked;
    if (locked) scrollTo(scrollPosition());
}

void ScrollView::takeOver(const Touch& touch) {
    takeFocus();
    drag(drag_.emplace(), touch);
}

void ScrollView::turnWheel(Point distance) {
    if (locked_) return;
    const Box room = range();
    const Point from = scrollPosition();
    // Most wheels turn one way only.
    const bool isAtTheEnd = wheelGoesOnSideways_ && clamped(from + distance, room).y == from.y;
    // With no room up or down, a purely vertical turn goes sideways even if wheelGoesOnSideways_
    // is off: (0, 40) becomes (40, 0).
    if (distance.x == 0 && (room.height == 0 || isAtTheEnd)) distance = {distance.y, 0};
    scrollTo(clamped(from + distance, room));
}

void ScrollView::stopGliding() {
    if (gliding_) scrollTo(scrollPosition());
}

bool ScrollView::follow(const Touch& touch) {
    if (touch.phase == Phase::Began) {
        takeFocus();
        drag_.emplace().recent.push_back(touch);
    }
    if (!drag_) return true;
    if (touch.phase == Phase::Moved) drag(*drag_, touch);
    if (touch.phase == Phase::Ended) glide(*drag_, touch);
    if (touch.isOver()) drag_.reset();
    // Called through a copy, so that a listener may replace itself with onScrollTouch() while it
    // runs.
    if (const auto listener = listener_) listener(touch);
    return true;
}

void ScrollView::drag(Drag& drag, const Touch& touch) {
    // The touch just added has an age of zero, so the trimming below cannot empty the queue.
    drag.recent.push_back(touch);
    while (touch.time - drag.recent.front().time > speedWindow) drag.recent.pop_front();
    if (locked_ || (!drag.from && length(touch.travel()) < dragSlop)) return;
    if (!drag.from) {
        drag.from = scrollPosition();
        drag.range = range();
    }
    // Counted from where the drag began, not from the last move: from 100, a travel of -30 gives
    // 130. The first scroll thus includes the distance spent within the slop.
    scrollTo(clamped(*drag.from - touch.travel(), drag.range));
}

void ScrollView::glide(const Drag& drag, const Touch& release) {
    if (locked_ || !drag.from) return;
    const auto first = std::ranges::find_if(
        drag.recent, [&](const Touch& move) { return release.time - move.time <= speedWindow; });
    // A finger that rested longer than the window before its release leaves no move to measure,
    // and equal times would divide by zero.
    if (first == drag.recent.end() || first->time == release.time) return;
    const auto elapsed = static_cast<double>((release.time - first->time).count());
    // Start minus end, since the content scrolls against the finger. From y 300 to 200 in 50 ms
    // gives 2 per ms, a reach of 700 and a glide of 1050 ms; if the range leaves only 300, it
    // takes 450 ms.
    const Point velocity = (first->position - release.position) * (1 / elapsed);
    if (length(velocity) < slowestGlide) return;

    const double speed = std::min(length(velocity), fastestGlide);
    const Point reach = velocity * (speed * glideReachMs / length(velocity));
    const Point target = clamped(scrollPosition() + reach, drag.range);
    // The cubic curve starts at three times its mean speed, so the glide starts at the finger's.
    const Milliseconds duration{std::lround(3 * length(target - scrollPosition()) / speed)};
    scrollTo(target, {duration, Easing::OutCubic, [this] { gliding_ = false; }});
    // Set after scrollTo(), which has just cleared it.
    gliding_ = true;
}

Box ScrollView::range() const {
    const Box held = content_.localBounds();
    const Box view = localBounds();
    Box range;
    // Content that ends at 500 with a margin of 20 in a view 400 wide can scroll by 120; content
    // that fits gives zero.
    if (scrolls_ != Scrolls::Vertically)
        range.width = std::max(0.0, held.right() + margin_.width - view.width);
    if (scrolls_ != Scrolls::Sideways)
        range.height = std::max(0.0, held.bottom() + margin_.height - view.height);
    // Code may have scrolled beyond the ends; the finger then takes the content from there, without a jump.
    return range.unitedWith(Box{}.movedBy(scrollPosition()));
}

ScrollView& addScrollView(Group& parent, const ScrollViewLook& look) {
    return parent.add<ScrollView>(look);
}

}  // namespace varuno
