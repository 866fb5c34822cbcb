#include "engine/tasks/ready_ahead.h"

#include "engine/base/parallel.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/tasks/waits.h"

namespace Engine {

void ReadyAhead::OnFirstFrame() {
    if (_work) {
        _running = RunOnWorker(
            [work = _work] {
                const OnOneThread alone;
                work();
            },
            Lifetime());
    }
}

ReadiedModels::ReadiedModels(std::vector<ObjectTemplate> templates, CancellationToken ct)
    : _held(std::make_shared<std::vector<MeshPtr>>()) {
    _running = RunOnWorker(
        [templates = std::move(templates), held = _held] {
            const OnOneThread alone;
            *held = MeshesAskedForBy([&] {
                for (const ObjectTemplate& recipe : templates) {
                    recipe.ReadyInstances();
                }
            });
        },
        std::move(ct));
}

} // namespace Engine
