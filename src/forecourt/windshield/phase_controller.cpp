/*
 * Runs one washing phase from the nozzle's flight in to its flight out, polling the share of
 * removed markers once a frame in between. The phase's own cancellation source ends the nozzle's
 * loop, while the camera mover is stopped by a separate call.
 */
#include "forecourt/windshield/phase_controller.h"

#include "core/actors/emotion.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/windshield/camera_offset_mover.h"
#include "forecourt/windshield/clear_collider.h"
#include "forecourt/windshield/shower_mover.h"

namespace Pellbrook::CarWindshieldClean {

Task<> PhaseController::Run() {
    _phaseSource = CancellationSource();
    _clearColliderParent->Object()->SetActive(true);
    _showerMover->SetVisible();
    OnStart.Emit();

    co_await _showerMover->MoveStartPos();
    // Started only after the flight in, because drags and the nozzle's loop would move it too.
    _showerMover->Activate(_phaseSource.Token());
    _cameraMover->Activate(_showerMover->Object());
    while (!IsClean()) {
        co_await NextFrame();
    }

    _showerMover->StopEmit();
    _cameraMover->Deactivate();
    // Cancelled before the flight home, or the nozzle's loop could turn the water on again or
    // start a spring-back.
    _phaseSource.Cancel();
    for (const Ref<MeshRenderer>& dirty : _invisibleTarget) {
        dirty->SetEnabled(false);
    }
    for (const Ref<MeshRenderer>& clean : _visibleTarget) {
        clean->SetEnabled(true);
    }
    _winParticle->Play();
    _emotion->Play(_emotionType);
    OnClean.Emit();
    co_await _showerMover->MoveEndPos();
    co_await Delay(RestSeconds);
}

bool PhaseController::IsClean() const {
    const float share = static_cast<float>(_clearColliderParent->DeleteColliderCount()) /
                        static_cast<float>(_clearColliderParent->InitialColliderCount());
    // With 100 markers and the default threshold, 99 gone is 0.99: too little while spraying, but
    // enough to end the phase once the water stops.
    if (_showerMover->IsMoving()) {
        return share >= SprayingCleanShare;
    }
    return share > _cleanThreashold;
}

void PhaseController::Disable() {
    _showerMover->Deactivate();
    _clearColliderParent->Object()->SetActive(false);
}

} // namespace Pellbrook::CarWindshieldClean
