#pragma once

#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Pellbrook::CarWash {

class CarWashRotator;

struct CarWashCarControllerFields {
    /// Handed to the brush, which does not need it.
    ObjectTemplate _stencilPrefab;
    ObjectRef _winParticle;
    std::vector<Ref<CarWashRotator>> _wheels;
};

/// Rolls the car through the tunnel along its forward: slowly, faster after the speed-up marker, and stops at the end
/// marker.
class CarWashCarController : public Authored<CarWashCarControllerFields>, public TriggerListener {
public:
    /// World units a second.
    static constexpr float MoveSpeed = 0.25f;
    static constexpr float FastMoveSpeed = 0.75f;
    /// The factor on both speeds when the tuning asks for a quicker wash.
    static constexpr float QuickRatio = 1.7f;
    static constexpr float WinSeconds = 1;

    const ObjectTemplate& Stencilprefab() const { return _stencilPrefab; }
    bool IsCleared() const { return _cleared; }
    bool IsSpedUp() const { return _spedUp; }

    /// Ends at the end marker.
    Task<> MoveAsync(CancellationToken ct);
    Task<> OnWinAsync();

    void OnOverlapBegin(Ref<Collider> other) override;

private:
    void step(float speed);

    bool _cleared = false;
    bool _spedUp = false;
};

} // namespace Pellbrook::CarWash
