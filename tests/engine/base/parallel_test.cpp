/*
 * Checks that work shared out among threads reaches each index once, stops at a failure and can be
 * kept on the calling thread.
 */
#include "engine/base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace Engine {
namespace {

std::set<std::thread::id> threadsThatTookPart(std::size_t count, std::size_t threads) {
    std::mutex mutex;
    std::set<std::thread::id> ids;
    ForEachIndexInParallel(count, threads, [&](std::size_t) {
        // The pause keeps one quick thread from finishing all the work before the others have
        // started. It lies outside the lock, so the calls can overlap.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        const std::scoped_lock lock(mutex);
        ids.insert(std::this_thread::get_id());
    });
    return ids;
}

TEST(ParallelWork, CallsEveryIndexOnceAndRaisesTheFirstFailureWhenAllHaveStopped) {
    std::vector<int> calls(1000);
    // Each index has its own counter, so the threads need no lock here.
    ForEachIndexInParallel(calls.size(), 8, [&](std::size_t index) { ++calls[index]; });
    EXPECT_EQ(std::ranges::count(calls, 1), 1000);

    // Once it raises, no call runs on: the callers' state may be gone.
    std::atomic<int> called = 0;
    const auto failAtTen = [&](std::size_t index) {
        ++called;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (index == 10) {
            throw std::runtime_error("a broken part");
        }
    };
    EXPECT_THROW(ForEachIndexInParallel(10000, 4, failAtTen), std::runtime_error);
    const int calledWhenRaised = called;
    // This is far longer than one call takes, so a call still running would show in the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(called, calledWhenRaised);
    EXPECT_LT(calledWhenRaised, 10000) << "the rest is given up";
    ForEachIndexInParallel(0, 8, [](std::size_t) { FAIL() << "nothing to do"; });
}

TEST(ParallelWork, KeepsToTheCallingThreadWhileAskedTo) {
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threadsThatTookPart(64, 4).size(), 1U);
    }
    // Holds for as long as this object lives.
    const OnOneThread alone;
    EXPECT_EQ(threadsThatTookPart(64, 4), std::set{std::this_thread::get_id()});
}

} // namespace
} // namespace Engine
