#pragma once

#include "engine/mesh/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"

#include <functional>
#include <future>
#include <memory>
#include <vector>

namespace Engine {

/// Work on a worker thread, which whoever holds it waits for when letting it go. So the work may touch what outlives
/// its holder but not the run, such as the application's services, which end after the scene. A failure is logged then.
class WorkerJob {
public:
    WorkerJob() = default;
    explicit WorkerJob(std::function<void()> work);
    WorkerJob(WorkerJob&& other) noexcept = default;
    WorkerJob& operator=(WorkerJob&& other) noexcept;
    WorkerJob(const WorkerJob&) = delete;
    WorkerJob& operator=(const WorkerJob&) = delete;
    ~WorkerJob();

private:
    void finish() noexcept;

    std::future<void> _done;
};

struct ReadyAheadFields {
    /// Must own what it touches, and touch no handle: it runs on another thread.
    std::function<void()> _work;
};

/// Does work for a later scene on a worker thread, from the first frame of its own: such as building the models that
/// the next scene shows while a start-up screen shows. The work keeps to its one thread, and if its scene ends first,
/// the end waits for it.
class ReadyAhead : public Authored<ReadyAheadFields> {
private:
    void OnFirstFrame() override;

    WorkerJob _running;
};

/// Readies the instances of some templates on a worker thread, keeping to that thread, for a level that is built
/// later. The meshes that the work modelled or met are held while this lives, so that `ReleaseUnusedMeshes` lets none
/// of them go before they are shown; what nothing shows goes at the first release after this is dropped. Dropping it
/// while the work runs waits for the work.
class ReadiedModels {
public:
    ReadiedModels() = default;
    explicit ReadiedModels(std::vector<ObjectTemplate> templates);

private:
    /// Filled on the worker, and read by nobody: it only holds.
    std::shared_ptr<std::vector<MeshPtr>> _held;
    WorkerJob _running;
};

} // namespace Engine
