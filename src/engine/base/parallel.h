#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Calls `work` once for every index below `count`, on up to `threads` threads, the calling one among them, and returns
/// when every call has. The calls must not depend on each other. If any call fails, the first failure is raised here.
void ForEachIndexInParallel(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work);

/// While one lives, `ForEachIndexInParallel` on its thread keeps to that thread: work done in the background must leave
/// the other cores to the frames that are drawn meanwhile.
class OnOneThread {
public:
    OnOneThread();
    ~OnOneThread();
    OnOneThread(const OnOneThread&) = delete;
    OnOneThread& operator=(const OnOneThread&) = delete;

private:
    bool _wasOnOne;
};

} // namespace Engine
