/*
 * Keeps a queue of alerts and shows one box at a time for the request at its front, which stays
 * queued until it is answered or withdrawn. Each change to the queue ends in openNext(), which
 * opens a box only if none is open.
 */
#include "platform/Alerts.h"

#include <utility>

#include "platform/Stage.h"
#include "platform/desktop/AlertBox.h"
#include "platform/desktop/Window.h"

namespace varuno {

Alerts::~Alerts() {
    delete box_;
}

void Alerts::show(Alert alert) {
    enqueue({std::move(alert), {}, {}});
}

void Alerts::show(Alert alert, const Lifetime& owner, Listener listener) {
    enqueue({std::move(alert), owner.watch(), std::move(listener)});
}

bool Alerts::withdraw(const Lifetime& owner) {
    if (owner.hasEnded()) return false;
    const Lifetime::Watch watch = owner.watch();
    // If neither watch orders before the other, both refer to the same lifetime. A request without
    // an owner has an empty watch and matches no living one.
    const auto isOwners = [&watch](const Request& request) {
        return !request.owner.owner_before(watch) && !watch.owner_before(request.owner);
    };
    bool withdrew = false;
    if (box_ && isOwners(queue_.front())) {
        box_->withdraw();
        std::exchange(box_, nullptr)->deleteLater();
        queue_.pop_front();
        withdrew = true;
    }
    // The erasure stands first so that it runs even if the open box has been withdrawn already.
    withdrew = std::erase_if(queue_, isOwners) > 0 || withdrew;
    openNext();
    return withdrew;
}

void Alerts::enqueue(Request request) {
    queue_.push_back(std::move(request));
    openNext();
}

void Alerts::openNext() {
    if (box_ || queue_.empty()) return;
    // The box takes all input, so the release of a finger that is down would never come.
    stage_.cancelTouchAfterEvent();
    box_ = new AlertBox(queue_.front().alert, &stage_.window(),
                        [this](std::size_t button) { stage_.runEvent([&] { answer(button); }); });
    box_->show();
}

void Alerts::answer(std::size_t button) {
    // With the box and its request gone first, a listener may ask for another alert without
    // meeting the old one.
    std::exchange(box_, nullptr)->deleteLater();
    const Request answered = std::move(queue_.front());
    queue_.pop_front();
    if (!answered.owner.expired()) answered.listener(button);
    openNext();
}

}  // namespace varuno
