/*
 * Gives a display object its place, visibility, touch listeners and end of life, on top of the
 * SceneItem that it owns. Position and rotation are kept here and passed on to the item, while the
 * conversions between local and screen coordinates climb the chain of parents. Removal has two
 * stages: remove() ends the lifetime, hides the item and hands the object to its parent's
 * release(), and leaveScene() later cuts the item loose.
 */
#include "platform/Object.h"

#include <cmath>
#include <numbers>

#include "platform/Group.h"
#include "platform/Stage.h"
#include "platform/desktop/SceneItem.h"
#include "platform/desktop/Window.h"

namespace varuno {
namespace {

Point turned(Point point, double degrees) {
    if (degrees == 0) return point;
    const double angle = degrees * std::numbers::pi / 180;
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

}  // namespace

Object::Object(Group& parent)
    : stage_(parent.stage_),
      parent_(&parent),
      item_(std::make_unique<SceneItem>(*this, parent.item_.get())) {}

Object::Object(Stage& stage) : stage_(stage), item_(std::make_unique<SceneItem>(*this, nullptr)) {
    stage.window().scene().addItem(item_.get());
}

Object::~Object() {
    item_->forgetObject();
}

Timers& Object::timers() const {
    return stage_.timers();
}

void Object::setPosition(Point position) {
    position_ = position;
    item_->setPos(toQt(position));
}

void Object::setRotation(double degrees) {
    rotation_ = degrees;
    item_->setRotation(degrees);
}

double Object::alpha() const {
    return item_->opacity();
}

void Object::setAlpha(double alpha) {
    item_->setOpacity(alpha);
}

// A removed object stays hidden whatever is asked, though visible_ still records the wish.
void Object::setVisible(bool visible) {
    visible_ = visible;
    item_->setVisible(visible && !isRemoved());
}

bool Object::isShown() const {
    return item_->isVisible();
}

// At position (10, 0) and rotation 90, local (5, 0) turns to (0, 5) and lands at (10, 5) in the
// parent. toLocal() undoes this in reverse, outermost parent first.
Point Object::toScreen(Point local) const {
    const Point inParent = turned(local, rotation_) + position_;
    return parent_ ? parent_->toScreen(inParent) : inParent;
}

Point Object::toLocal(Point onScreen) const {
    return fromParent(parent_ ? parent_->toLocal(onScreen) : onScreen);
}

Point Object::fromParent(Point inParent) const {
    return turned(inParent - position_, -rotation_);
}

void Object::toFront() {
    if (parent_) parent_->raise(*this);
}

void Object::toBack() {
    if (parent_) parent_->lower(*this);
}

void Object::remove() {
    if (isRemoved() || !parent_) return;
    Objects dependants;
    // The lifetime ends before anything else, so that a dependant whose removal leads back here
    // finds isRemoved() true and stops.
    endLife(dependants);
    item_->hide();
    parent_->release(*this);
    for (const auto& dependant : dependants) dependant.remove();
}

void Object::removeWith(Object& owner) {
    if (owner.isRemoved()) return remove();
    std::erase_if(owner.dependants_, [](const auto& dependant) { return !dependant; });
    owner.dependants_.emplace_back(*this);
}

void Object::endLife(Objects& dependants) {
    lifetime_.end();
    dependants.insert(dependants.end(), dependants_.begin(), dependants_.end());
}

void Object::leaveScene() {
    if (QGraphicsScene* scene = item_->scene()) scene->removeItem(item_.get());
    // A QGraphicsItem deletes its child items, but this one belongs to item_ and must not be
    // deleted twice.
    item_->setParentItem(nullptr);
}

void Object::swallowTouches() {
    touchListener_ = tapListener_ = [](const Touch&) { return true; };
}

void Object::takeFocus() {
    stage_.touches().setFocus(*this);
}

void Object::redraw() {
    item_->redraw();
}

void Object::collectListenersAt(Point inParent, Objects& listeners) {
    const bool listens = touchListener_ || tapListener_;
    if (listens && visible_ && localBounds().contains(fromParent(inParent))) listeners.emplace_back(*this);
}

}  // namespace varuno
