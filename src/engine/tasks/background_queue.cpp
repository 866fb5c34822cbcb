/*
 * Runs jobs in order on one thread, with `_mutex` guarding the list and the running flag, and
 * `_changed` announcing both new work and idleness.
 */
#include "engine/tasks/background_queue.h"

#include "engine/base/log.h"

namespace Engine {

BackgroundQueue::~BackgroundQueue() {
    WaitUntilIdle();
    if (_thread.joinable()) {
        _thread.request_stop();
        _changed.notify_all();
    }
}

void BackgroundQueue::Post(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _jobs.push_back(std::move(job));
    if (!_thread.joinable()) {
        _thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }
    _changed.notify_all();
}

void BackgroundQueue::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // An empty list is not enough, as `run` takes a job out before calling it.
    _changed.wait(lock, [this] { return _jobs.empty() && !_isRunningJob; });
}

void BackgroundQueue::run(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // Returns false only when a stop is requested and no job is left.
    while (_changed.wait(lock, stop, [this] { return !_jobs.empty(); })) {
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _isRunningJob = true;
        // Released during the job, so that `Post` need not wait for it.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& failure) {
            Log::Error("A job in the background failed: {}", failure.what());
        } catch (...) {
            Log::Error("A job in the background failed");
        }
        lock.lock();
        _isRunningJob = false;
        _changed.notify_all();
    }
}

} // namespace Engine
