#pragma once

#include "forecourt/nozzle/nozzle_mover.h"

namespace Pellbrook {
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::Nozzle {

class RefuelingPoint;

struct NozzleGamePlayFields {
    /// The target mark: a small canvas that faces the bodywork.
    ObjectRef _targetIcon;
    /// What a bump leaves on the vehicle: a scratch, and a particle effect.
    ObjectTemplate _clackCarBody;
    ObjectTemplate _hitEffect;
    Ref<Camera> _worldCamera;
    Ref<UITutorialControllerV2> _tutorial;
};

/// Shows where the nozzle points, and decides what a release does: insert, bump or nothing.
class NozzleGamePlay : public Authored<NozzleGamePlayFields>, public INozzleMoveListener {
public:
    /// How far the mark hovers before what the nozzle points at.
    static constexpr float MarkHover = 0.1f;

    bool IsMotorcycleRefuling = false;
    /// A bump, or the cool-down after it, is running.
    bool IsOnAnimation = false;

    ObjectRef TargetIconTransform() const { return _targetIcon; }

    /// Lets the player drag. `callback` is called when the nozzle is in the filler.
    void Run(ObjectRef carParent, Ref<NozzleMover> nozzle, Ref<Pellbrook::Emotion> emotion,
             std::function<void()> callback);

    /// The port under the mark's last place, even while the mark is hidden; empty when there is none.
    Ref<RefuelingPoint> PortUnderMark() const;

    void OnPointerDown(Ref<NozzleMover> nozzle) override { placeMark(nozzle); }
    void OnDrag(Ref<NozzleMover> nozzle) override { placeMark(nozzle); }
    void OnPointerUp(Ref<NozzleMover> nozzle) override;

private:
    void listenTo(Ref<NozzleMover> nozzle);
    void placeMark(Ref<NozzleMover> nozzle);
    void bump(Ref<NozzleMover> nozzle);
    void PlayHitEffect(Ref<NozzleMover> nozzle);
    Task<> coolDownAsync();

    ObjectRef CarParent;
    Ref<Pellbrook::Emotion> Emotion;
    std::function<void()> Callback;
};

} // namespace Pellbrook::Nozzle
