#include "platform/Background.h"

#include <malloc.h>

#include <utility>

namespace varuno {

Background::~Background() {
    finish();
    if (thread_.joinable()) {
        thread_.request_stop();
        changed_.notify_all();
    }
}

void Background::post(Job job) {
    {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    changed_.notify_all();
}

bool Background::isIdle() const {
    const std::scoped_lock lock(mutex_);
    return jobs_.empty() && !busy_;
}

void Background::finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void Background::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !jobs_.empty(); })) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        // What the job let go, such as the print of a large store, goes back to the system, where it would
        // otherwise stay in the heap and count again under the next print.
        malloc_trim(0);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace varuno
