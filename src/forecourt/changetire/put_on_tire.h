#pragma once

#include "core/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::ChangeTire {

struct PutOnTireFields {
    /// The new wheel.
    ObjectRef _model;
    Ref<ParticleSystem> _completeEffect;
    /// Its way in, in its parent's space; it ends on the hub.
    Vec3 _movePosition1;
    Vec3 _movePosition2;
};

/// The new wheel.
class PutOnTire : public Authored<PutOnTireFields> {
public:
    static constexpr float LegSeconds = 0.85f;
    /// The wobble when it is tight: how far to each side, and how long each way takes.
    static constexpr float WobbleDegrees = 10;
    static constexpr float WobbleSeconds = 0.25f;
    static constexpr float SettleSeconds = 0.125f;
    /// Then a turn of the wheel.
    static constexpr float SpinTo = 450;
    static constexpr float SpinSeconds = 0.65f;

    Task<> ScreenIn();
    /// Wobbles, turns and sparkles.
    Task<> RepairCompleted();
};

} // namespace Pellbrook::ChangeTire
