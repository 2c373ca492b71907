// What timers, tweens, alert callbacks and handles are tied to: they die when it ends.
#pragma once

#include <memory>

namespace varuno {

class Lifetime {
public:
    using Watch = std::weak_ptr<const bool>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Expires when this lifetime ends, is renewed or is destroyed.
    Watch watch() const {
        // Made on demand: most display objects are never watched.
        if (!token_ && !ended_) token_ = std::make_shared<const bool>();
        return token_;
    }

    // Cancels everything tied to it so far; what is tied to it afterwards lives.
    void renew() { token_.reset(); }

    void end() {
        ended_ = true;
        token_.reset();
    }

    bool hasEnded() const { return ended_; }

private:
    mutable std::shared_ptr<const bool> token_;
    bool ended_ = false;
};

}  // namespace varuno
