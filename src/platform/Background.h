// Work that must not hold up the screen, done on a thread of its own, one job at a time and in order.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace varuno {

class Background {
public:
    using Job = std::function<void()>;

    Background() = default;
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;
    // Finishes every job first.
    ~Background();

    // A job must touch nothing that the main thread may change before it is seen done.
    void post(Job job);

    // Whether every job posted so far is done; what they did is then seen by the caller.
    bool isIdle() const;

    // Waits for every job posted so far.
    void finish();

private:
    void work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    // Started with the first job, so that an app that never saves never has it.
    std::jthread thread_;
};

}  // namespace varuno
