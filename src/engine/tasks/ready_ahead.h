#pragma once

#include "engine/mesh/mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object_template.h"
#include "engine/tasks/task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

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

    /// Held, since a wait that nobody holds is dropped, and dropping this one would wait for the work there and then.
    Task<> _running;
};

/// Readies the instances of some templates on a worker thread, keeping to that thread, for a level that is built
/// later. The meshes that the work modelled or met are held while this lives, so that `ReleaseUnusedMeshes` lets none
/// of them go before they are shown; what nothing shows goes at the first release after this is dropped. Dropping it
/// while the work runs waits for the work.
class ReadiedModels {
public:
    ReadiedModels() = default;
    ReadiedModels(std::vector<ObjectTemplate> templates, CancellationToken ct);

private:
    /// Filled on the worker, and read by nobody: it only holds.
    std::shared_ptr<std::vector<MeshPtr>> _held;
    Task<> _running;
};

} // namespace Engine
