#pragma once

#include "core/game.h"
#include "engine/render/material.h"

namespace Engine {
class BoxCollider;
class CanvasGroup;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Pellbrook::ChangeTire {

struct NutFields {
    /// It turns about its local Y.
    Ref<MeshRenderer> _model;
    /// The mark over the nut when the wrench catches it.
    Ref<CanvasGroup> _target;
    Ref<BoxCollider> _collider;
    /// Of a nut that is done with.
    MaterialPtr _fixMaterial;
    /// A glint that draws the eye until the nut is caught.
    Ref<ParticleSystem> _particle;
};

/// A wheel nut. Once turning, it spins faster and faster until it is stopped.
class Nut : public Authored<NutFields> {
public:
    /// How long the mark stays after it is shown.
    static constexpr float TargetTime = 0.1f;
    /// Between pulses while it turns.
    static constexpr float HapticTime = 0.05f;
    /// How far it slides out of view, along its local x, and in what time.
    static constexpr float ScreenOutDistance = 2;
    static constexpr float ScreenOutSeconds = 1;

    bool Stop = false;
    float TargetFrameTimer = 0;
    float HapticTimer = 0;

    void ShowTarget() { TargetFrameTimer = TargetTime; }
    void HideTarget();
    void SetMaterial(MaterialPtr material);
    void MoveScreenOut(std::function<void()> callback);
    /// As seen from the front: the way that loosens it.
    void TurnClockwise() { startTurning(-1); }
    void TurnCounterclockwise() { startTurning(1); }
    void TurnStop() { Stop = true; }
    void DisableCollider();
    void PlayHaptic();

private:
    /// Degrees a second, gained each second.
    static constexpr float SpinUp = 100;

    void OnUpdate() override;
    void startTurning(float sign);
    Task<> turnAsync(float sign);
};

} // namespace Pellbrook::ChangeTire
