/*
 * Hands out indices from one shared counter to the calling thread and its helpers, so that a
 * thread whose calls are quick takes more of them. A flag kept per thread cuts this down to the
 * calling thread alone.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {
namespace {

thread_local bool isOnOneThread = false;

} // namespace

// Keeping the earlier value lets these nest: when an inner one ends, the flag stays set for the
// outer.
OnOneThread::OnOneThread() : _wasOnOne(std::exchange(isOnOneThread, true)) {}

OnOneThread::~OnOneThread() {
    isOnOneThread = _wasOnOne;
}

void ForEachIndexInParallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    threads = isOnOneThread ? 1 : std::clamp<std::size_t>(std::min(threads, cores), 1, std::max<std::size_t>(count, 1));
    std::atomic<std::size_t> next = 0;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failureMutex);
                failure = failure ? failure : std::current_exception();
                // No index handed out from now on is below the count, so calls under way finish
                // and no others start.
                next = count;
            }
        }
    };
    {
        // The threads join where this block ends, so `failure` is read below when none of them can
        // still write it.
        std::vector<std::jthread> others;
        for (std::size_t other = 1; other < threads; ++other) {
            others.emplace_back(takeTurns);
        }
        takeTurns();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Engine
