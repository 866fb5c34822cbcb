/*
 * Drives the look and motion of one wheel nut. The mark over it is lit by a short timer that runs
 * down in the update, while turning is a coroutine of its own that goes on until the stop flag is
 * set. The coroutine itself changes the material on its way out.
 */
#include "forecourt/changetire/nut.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "services/device/haptics.h"

namespace Pellbrook::ChangeTire {

void Nut::HideTarget() {
    TargetFrameTimer = 0;
    _particle->Stop();
}

void Nut::SetMaterial(MaterialPtr material) {
    _model->SetMaterial(std::move(material));
}

void Nut::MoveScreenOut(std::function<void()> callback) {
    const ObjectRef self = Object();
    // The goal is relative to where the nut is now, in the space of its current parent: from x 0.5
    // it slides to -1.5.
    Tween::LocalMoveX(self, self->LocalPosition().x - ScreenOutDistance, ScreenOutSeconds)
        .OnComplete(this, std::move(callback));
}

void Nut::DisableCollider() {
    _collider->SetEnabled(false);
}

void Nut::PlayHaptic() {
    HapticTimer += Time::Delta();
    // With steps of 0.02 seconds the sum goes 0.02, 0.04, 0.06, so every third step gives a pulse.
    if (HapticTimer > HapticTime) {
        Haptics::Play(HapticPattern::MediumImpact);
        HapticTimer = 0;
    }
}

void Nut::OnUpdate() {
    if (TargetFrameTimer > 0) {
        TargetFrameTimer -= Time::Delta();
        _target->SetAlpha(1);
    } else {
        _target->SetAlpha(0);
    }
}

void Nut::startTurning(float sign) {
    _particle->Stop();
    HapticTimer = 0;
    turnAsync(sign).Forget();
}

Task<> Nut::turnAsync(float sign) {
    const ObjectRef model = _model->Object();
    float elapsed = Time::Delta();
    while (true) {
        // The flag is read once a step, so the new material appears on the step after TurnStop.
        // Nothing here clears the flag.
        if (Stop) {
            SetMaterial(_fixMaterial);
            co_return;
        }
        PlayHaptic();
        elapsed += Time::Delta();
        Vec3 angles = model->LocalEuler();
        angles.y += sign * SpinUp * elapsed;
        model->SetLocalEuler(angles);
        co_await NextStep();
    }
}

} // namespace Pellbrook::ChangeTire
