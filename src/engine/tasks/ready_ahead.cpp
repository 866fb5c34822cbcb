/*
 * Runs work on a thread of its own and joins that thread when the holder is destroyed or given
 * other work. An exception thrown by the work is kept in the future until then, and ends as a log
 * line.
 */
#include "engine/tasks/ready_ahead.h"

#include "engine/base/log.h"
#include "engine/base/parallel.h"
#include "engine/mesh/mesh_cache.h"

namespace Engine {

WorkerJob::WorkerJob(std::function<void()> work)
    : _done(std::async(std::launch::async, [work = std::move(work)] {
          const OnOneThread alone;
          work();
      })) {}

WorkerJob& WorkerJob::operator=(WorkerJob&& other) noexcept {
    finish();
    _done = std::move(other._done);
    return *this;
}

WorkerJob::~WorkerJob() {
    finish();
}

void WorkerJob::finish() noexcept {
    // A default or moved-from job has no shared state, and `get` on it would be undefined.
    if (!_done.valid()) {
        return;
    }
    try {
        _done.get();
    } catch (const std::exception& failure) {
        Log::Error("Work done ahead failed: {}", failure.what());
    } catch (...) {
        Log::Error("Work done ahead failed");
    }
}

void ReadyAhead::OnFirstFrame() {
    if (_work) {
        _running = WorkerJob(_work);
    }
}

ReadiedModels::ReadiedModels(std::vector<ObjectTemplate> templates) : _held(std::make_shared<std::vector<MeshPtr>>()) {
    // The closure shares the vector, so the worker's target stays put even if this object is moved
    // meanwhile.
    _running = WorkerJob([templates = std::move(templates), held = _held] {
        *held = MeshesAskedForBy([&] {
            for (const ObjectTemplate& recipe : templates) {
                recipe.ReadyInstances();
            }
        });
    });
}

} // namespace Engine
