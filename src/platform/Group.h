// Display objects that move, fade and are removed together; screens and components derive from it.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace varuno {

class Group : public Object {
public:
    explicit Group(Group& parent, Point position = {});
    // The root of the display list.
    explicit Group(Stage& stage);

    // Makes a T(*this, arguments...) in front of the other children.
    template <class T = Group, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto child = std::make_unique<T>(*this, std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    // Removes every child.
    void clear();

    // From back to front.
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }

    // The box that it is clipped to, or else the smallest one around its children.
    Box localBounds() const override;

    // Outside this box nothing of the group is drawn or takes touches.
    void clipTo(Box box);
    const std::optional<Box>& clip() const { return clip_; }

private:
    friend class Object;

    Box paintedArea() const override { return clip_.value_or(Box{}); }
    void collectListenersAt(Point inParent, Objects& listeners) override;
    void endLife(Objects& dependants) override;

    void adopt(std::unique_ptr<Object> child);
    void release(const Object& child);
    void raise(const Object& child);
    void lower(const Object& child);
    std::unique_ptr<Object> takeOut(const Object& child);

    std::vector<std::unique_ptr<Object>> children_;
    std::optional<Box> clip_;
    double frontDepth_ = 0;
    double backDepth_ = 0;
};

}  // namespace varuno
