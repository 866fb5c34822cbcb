#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
class ParticleSystem;
} // namespace Engine

namespace Pellbrook::CarWash {

struct CarWashBrushControllerFields {
    /// How far the emitters' rays reach.
    float _raycastLength = 1;
    /// Frames between foam stamps; at least 1.
    int _frameCount = 1;
    Ref<Camera> _mainCamera;
    ObjectRef _rotatingSponge;
    ObjectTemplate _stencilPrefab;
    /// One foam mark, switched off: it is copied where the brush touches the car.
    ObjectRef _stencilprefabSmall;
    Ref<ParticleSystem> _bubbleParticles;
    /// Looks ahead, at the front of the car that comes in.
    ObjectRef _frontEmitter;
    /// Look down onto the car.
    std::vector<ObjectRef> _emitters;
};

/// The top brush. The finger slides it up and down; it rests on the car or the ground, and never rises above the
/// tunnel's limit.
class CarWashBrushController : public Authored<CarWashBrushControllerFields> {
public:
    /// The layer of the car's and the ground's colliders, which alone the brush rests on.
    static constexpr int HeightLayer = 20;
    static constexpr float MaxHeight = 3;
    static constexpr float SpinSeconds = 3;
    /// Foam is laid this far above where the brush touches.
    static constexpr float StampLift = 0.05f;

    /// Runs until `ct` is cancelled. `stencil` is not used.
    Task<> RunAsync(ObjectTemplate stencil, CancellationToken ct);
    void StopParticles();

private:
    void spin();
    void follow(Vec3& lastTouch) const;
    void revealFrontMarks() const;
    void stamp() const;
    void keepAboveCar() const;
};

/// Whether the collider carries the tag of the car's bodywork.
bool IsCarBody(const ObjectRef& object);

/// Lays a copy of `mark` (switched off, under its own parent) at `point`, and fixes it to `onto`.
void LayMark(const ObjectRef& mark, Vec3 point, const ObjectRef& onto);

} // namespace Pellbrook::CarWash
