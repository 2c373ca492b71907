/*
 * Keeps the children in two orders that must agree: the vector runs from back to front and decides
 * who is asked first about a touch, while the z-values of the Qt items decide what is painted over
 * what. The group owns its children, but hands a removed one to the stage to be destroyed after
 * the event, so that references to it hold until then.
 */
#include "platform/Group.h"

#include <algorithm>
#include <ranges>

#include "platform/Stage.h"
#include "platform/desktop/SceneItem.h"

namespace varuno {

Group::Group(Group& parent, Point position) : Object(parent) {
    item().setFlag(QGraphicsItem::ItemHasNoContents);
    setPosition(position);
}

Group::Group(Stage& stage) : Object(stage) {
    item().setFlag(QGraphicsItem::ItemHasNoContents);
}

// Each removal must take the child out of the vector, or the loop would not end. The group is
// asked again each time, as a removal may lead to its own.
void Group::clear() {
    while (!isRemoved() && !children_.empty()) children_.back()->remove();
}

Box Group::localBounds() const {
    if (clip_) return *clip_;
    if (children_.empty()) return {};
    // Starts from the first child, not from an empty box, which would draw the origin in: a lone
    // child from 100 to 150 would give 0 to 150.
    Box around = children_.front()->bounds();
    for (const auto& child : children_) around = around.unitedWith(child->bounds());
    return around;
}

void Group::clipTo(Box box) {
    redraw();
    clip_ = box;
    item().setFlag(QGraphicsItem::ItemClipsChildrenToShape);
}

void Group::collectListenersAt(Point inParent, Objects& listeners) {
    const Point local = fromParent(inParent);
    if (!isVisible() || (clip_ && !clip_->contains(local))) return;
    // From front to back, and before the group itself, so the foremost listener comes first in the
    // list.
    for (const auto& child : children_ | std::views::reverse) child->collectListenersAt(local, listeners);
    Object::collectListenersAt(inParent, listeners);
}

void Group::endLife(Objects& dependants) {
    Object::endLife(dependants);
    for (const auto& child : children_) child->endLife(dependants);
}

void Group::adopt(std::unique_ptr<Object> child) {
    // A child may have been removed while it was being constructed; it never joins the children,
    // yet lives on until the event is over, since add() still returns a reference to it.
    if (child->isRemoved()) return stage().destroyAfterEvent(std::move(child));
    Object& adopted = *children_.emplace_back(std::move(child));
    // The depth only grows, so the newest child lies in front of all those before it; lower()
    // counts down from 0 in the same way.
    adopted.item().setZValue(++frontDepth_);
    if (isRemoved()) adopted.remove();
}

void Group::release(const Object& child) {
    if (auto released = takeOut(child)) stage().destroyAfterEvent(std::move(released));
}

void Group::raise(const Object& child) {
    if (auto raised = takeOut(child)) children_.push_back(std::move(raised));
    child.item().setZValue(++frontDepth_);
}

void Group::lower(const Object& child) {
    if (auto lowered = takeOut(child)) children_.insert(children_.begin(), std::move(lowered));
    child.item().setZValue(--backDepth_);
}

std::unique_ptr<Object> Group::takeOut(const Object& child) {
    const auto found = std::ranges::find_if(children_ | std::views::reverse,
                                            [&](const auto& candidate) { return candidate.get() == &child; });
    if (found == children_.rend()) return nullptr;
    auto taken = std::move(*found);
    // A reverse iterator's base() is one element further on, so the next one's base() is the found
    // child itself.
    children_.erase(std::next(found).base());
    return taken;
}

}  // namespace varuno
