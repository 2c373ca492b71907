// Anything in the display list: it has a place in a group, may listen to touches, and can be removed.
#pragma once

#include <memory>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Handle.h"
#include "platform/Lifetime.h"
#include "platform/Timers.h"
#include "platform/Touch.h"

class QPainter;

namespace varuno {

class Group;
class SceneItem;
class Stage;

// Objects are made by Group::add and belong to their group.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Stage& stage() const { return stage_; }
    Timers& timers() const;
    Group* parent() const { return parent_; }

    // In the parent's coordinates.
    Point position() const { return position_; }
    void setPosition(Point position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }

    // Degrees, clockwise around the position.
    double rotation() const { return rotation_; }
    void setRotation(double degrees);

    // An object takes touches whatever its alpha, but none while it is invisible.
    double alpha() const;
    void setAlpha(double alpha);
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);
    // Not removed, and visible like all the groups around it.
    bool isShown() const;

    // The box that takes touches: in its own, its parent's and the screen's coordinates, rotation aside.
    virtual Box localBounds() const = 0;
    Box bounds() const { return localBounds().movedBy(position_); }
    Box screenBounds() const { return localBounds().movedBy(toScreen({})); }

    Point toScreen(Point local) const;
    Point toLocal(Point onScreen) const;

    void toFront();
    void toBack();

    // It leaves the screen, its handles turn empty and its timers die at once, but it is destroyed only
    // after the current event: a handler may remove the screen it belongs to and go on. Twice is harmless.
    void remove();
    // For an object that lies outside its owner's group but must not outlive it.
    void removeWith(Object& owner);
    bool isRemoved() const { return lifetime_.hasEnded(); }
    const Lifetime& lifetime() const { return lifetime_; }

    void onTouch(TouchListener listener) { touchListener_ = std::move(listener); }
    // A tap follows the end of a touch that stayed in place.
    void onTap(TouchListener listener) { tapListener_ = std::move(listener); }
    void swallowTouches();
    // The rest of the current touch comes to this object alone, wherever the finger goes.
    void takeFocus();

protected:
    explicit Object(Group& parent);
    explicit Object(Stage& stage);

    // To be called before any change of what paint() draws.
    void redraw();
    SceneItem& item() const { return *item_; }

private:
    friend class Group;
    friend class SceneItem;
    friend class Stage;
    friend class TouchRouter;

    using Objects = std::vector<Handle<Object>>;

    virtual void paint(QPainter& /*painter*/) const {}
    virtual Box paintedArea() const { return localBounds(); }
    // Topmost first.
    virtual void collectListenersAt(Point inParent, Objects& listeners);
    virtual void endLife(Objects& dependants);

    Point fromParent(Point inParent) const;
    void leaveScene();

    Stage& stage_;
    Group* parent_ = nullptr;
    std::unique_ptr<SceneItem> item_;
    Point position_;
    double rotation_ = 0;
    bool visible_ = true;
    Lifetime lifetime_;
    TouchListener touchListener_;
    TouchListener tapListener_;
    Objects dependants_;
};

}  // namespace varuno
