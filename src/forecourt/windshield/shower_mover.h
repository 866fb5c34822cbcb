#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
class ParticleSystem;
} // namespace Engine

namespace Pellbrook::CarWindshieldClean {

class CarWindshieldCleanGameController;
class DragVectorArea;

struct ShowerMoverFields {
    Ref<CarWindshieldCleanGameController> _gameController;
    Ref<ParticleSystem> _hoseWaterParticle;
    Ref<DragVectorArea> _dragArea;
    /// The working point, which the nozzle flies to and springs back to.
    ObjectRef _startPosition;
};

/// The hose nozzle of one phase: it follows drags and sprays while the screen is held.
class ShowerMover : public Authored<ShowerMoverFields> {
public:
    /// Metres of the nozzle's own plane for a pixel of drag.
    static constexpr float DragScale = 0.0022f;
    static constexpr float MinX = -0.75f;
    static constexpr float MaxX = 0.75f;
    static constexpr float MinY = -0.4f;
    static constexpr float MaxY = 0.62f;
    static constexpr float FlightSeconds = 1;
    static constexpr float HapticInterval = 0.1f;

    /// The water is on.
    bool IsMoving() const;
    bool CanPlayHaptic() const { return _hapticTime <= 0; }
    /// The spring-back that the last release started, until the next touch forgets it.
    const std::optional<Tween>& SpringBack() const { return _moveInitPosTweener; }

    void SetVisible();
    /// Flies to the working point.
    Task<> MoveStartPos();
    /// Flies back to where the nozzle stood when it was made.
    Task<> MoveEndPos();
    /// Follows drags and sprays while the screen is held, until `token` is cancelled.
    void Activate(CancellationToken token);
    /// Stops following drags, and hides the nozzle.
    void Deactivate();
    /// Shuts the water off; drops in flight fall on.
    void StopEmit();
    void PlayHaptic();
    void OnDrag(Vec2 delta);

private:
    void OnCreate() override;
    Task<> Run(CancellationToken token);
    void forgetSpringBack();

    Ref<Camera> _camera;
    Vec3 _initPosition{};
    std::optional<Tween> _moveInitPosTweener;
    float _hapticTime = 0;
    Subscription _dragListener;
};

} // namespace Pellbrook::CarWindshieldClean
