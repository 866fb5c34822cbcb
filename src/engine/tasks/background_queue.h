#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Engine {

/// Runs jobs one after another, in the order they were posted, on a thread of its own: calls that may keep a frame
/// waiting, such as a disk's flush, are made there instead. The thread starts with the first job. Letting the queue go
/// waits for every job posted to it. A job that fails is logged, and the next one runs.
class BackgroundQueue {
public:
    BackgroundQueue() = default;
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;
    ~BackgroundQueue();

    void Post(std::function<void()> job);

    /// Returns once every job posted so far has run.
    void WaitUntilIdle();

private:
    void run(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::function<void()>> _jobs;
    bool _isRunningJob = false;
    std::jthread _thread;
};

} // namespace Engine
