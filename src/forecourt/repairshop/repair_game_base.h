#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

/// One repair of the repair shop, played to its end by `RunAsync`.
class RepairGameBase : public Engine::Component {
public:
    /// Where the camera flies to when this repair comes next.
    virtual Engine::Ref<Engine::Camera> GetMainCamera() const = 0;

    /// The repair itself; this base has none, and ends in the next frame.
    virtual Engine::Task<> RunAsync(Engine::CancellationToken ct) { co_await Engine::NextStep(ct); }
};
