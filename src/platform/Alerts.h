// Native alerts: asked for at once, shown one after the other, closed only by a button.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Lifetime.h"

namespace varuno {

class AlertBox;
class Stage;

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;

    bool operator==(const Alert&) const = default;
};

class Alerts {
public:
    // Given the index of the pressed button, from 0.
    using Listener = std::function<void(std::size_t button)>;

    explicit Alerts(Stage& stage) : stage_(stage) {}
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;
    ~Alerts();

    void show(Alert alert);
    // The alert outlives its owner; the listener does not.
    void show(Alert alert, const Lifetime& owner, Listener listener);

    // Takes back the alerts of that owner, on the screen or still to come, without calling their listeners:
    // what they said no longer holds, or is told by another. Tells whether there was one.
    bool withdraw(const Lifetime& owner);

    // The alert on the screen, if any.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }

private:
    struct Request {
        Alert alert;
        Lifetime::Watch owner;
        Listener listener;
    };

    void enqueue(Request request);
    void openNext();
    void answer(std::size_t button);

    Stage& stage_;
    std::deque<Request> queue_;
    AlertBox* box_ = nullptr;
};

}  // namespace varuno
