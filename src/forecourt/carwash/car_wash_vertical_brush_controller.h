#pragma once

#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Pellbrook::CarWash {

struct CarWashVerticalBrushControllerFields {
    ObjectRef _rotatingSponge;
    /// One foam mark, switched off.
    ObjectRef _verticalStencilPrefab;
    /// Look sideways onto the car.
    std::vector<ObjectRef> _cleanEmitters;
    /// Degrees a second.
    Vec3 _rotateSpeed{0, 0, 180};
};

/// A side brush: it turns, and lays foam on the car beside it by itself.
class CarWashVerticalBrushController : public Authored<CarWashVerticalBrushControllerFields>, public TriggerListener {
public:
    static constexpr int FramesBetweenStamps = 8;
    static constexpr float Reach = 1.5f;

    void OnOverlapBegin(Ref<Collider> other) override;

private:
    void OnUpdate() override;
    void stamp() const;

    int _counter = 0;
};

} // namespace Pellbrook::CarWash
