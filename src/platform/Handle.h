// A reference to a display object that turns empty as soon as the object is removed.
#pragma once

#include <cassert>

#include "platform/Lifetime.h"

namespace varuno {

template <class T>
class Handle {
public:
    Handle() = default;
    // Implicit, so that `handle = addText(...)` reads naturally.
    Handle(T& object) : object_(&object), watch_(object.lifetime().watch()) {}

    T* get() const { return watch_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const {
        assert(get());
        return *object_;
    }

    // Does nothing when the handle is empty.
    void remove() const {
        if (T* object = get()) object->remove();
    }

private:
    T* object_ = nullptr;
    Lifetime::Watch watch_;
};

}  // namespace varuno
