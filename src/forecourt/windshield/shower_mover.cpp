/*
 * Steers the nozzle from two sources: drag events move it within a fixed rectangle, and a
 * per-frame loop turns the water on or off with the touch. Letting go also starts a tween back to
 * the working point, which the next touch kills. The loop ends with the token, but the drag
 * subscription lasts until Deactivate.
 */
#include "forecourt/windshield/shower_mover.h"

#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/time.h"
#include "forecourt/windshield/car_windshield_clean_game_controller.h"
#include "forecourt/windshield/drag_vector_area.h"
#include "services/device/haptics.h"

namespace Pellbrook::CarWindshieldClean {

void ShowerMover::OnCreate() {
    _initPosition = Object()->Position();
}

bool ShowerMover::IsMoving() const {
    return _hoseWaterParticle->IsPlaying();
}

void ShowerMover::SetVisible() {
    Object()->SetActive(true);
}

Task<> ShowerMover::MoveStartPos() {
    co_await Tween::Move(Object(), _startPosition->Position(), FlightSeconds);
}

Task<> ShowerMover::MoveEndPos() {
    // A release just before the phase ended leaves a spring-back running, which would pull against the flight home.
    forgetSpringBack();
    co_await Tween::Move(Object(), _initPosition, FlightSeconds);
}

void ShowerMover::Activate(CancellationToken token) {
    // The old subscription goes first, so that a second activation does not apply each drag twice.
    _dragListener.Dispose();
    _dragListener = _dragArea->OnDragCallback.Subscribe(this, [this](Vec2 delta) { OnDrag(delta); });
    _camera = _gameController->GetMainCamera();
    Run(token).Forget();
}

void ShowerMover::Deactivate() {
    _dragListener.Dispose();
    Object()->SetActive(false);
}

void ShowerMover::StopEmit() {
    _hoseWaterParticle->Stop();
}

void ShowerMover::PlayHaptic() {
    if (CanPlayHaptic()) {
        Haptics::Play(HapticPattern::MediumImpact);
        // Run calls this every frame while the screen is held; the countdown spaces the pulses at
        // least 0.1 seconds apart.
        _hapticTime = HapticInterval;
    }
}

void ShowerMover::OnDrag(Vec2 delta) {
    const Vec3 local = Object()->LocalPosition();
    // A drag of 100 pixels is 0.22; from x = 0.6 that would reach 0.82, so it stops at 0.75.
    Object()->SetLocalPosition({std::clamp(local.x + delta.x * DragScale, MinX, MaxX),
                                std::clamp(local.y + delta.y * DragScale, MinY, MaxY), local.z});
}

Task<> ShowerMover::Run(CancellationToken token) {
    while (!token.IsCancelled()) {
        if (_hapticTime > 0) {
            _hapticTime -= Time::Delta();
        }
        if (Pointer::IsHeld()) {
            // Killed on touch, or the tween would keep pulling the nozzle away from where the
            // finger drags it.
            forgetSpringBack();
            if (!_hoseWaterParticle->IsPlaying()) {
                _hoseWaterParticle->Play();
            }
            PlayHaptic();
        } else {
            _hoseWaterParticle->Stop();
            // A finished spring-back stays remembered until the next touch, so that each release starts exactly one.
            if (!_moveInitPosTweener) {
                _moveInitPosTweener = Tween::Move(Object(), _startPosition->Position(), FlightSeconds);
            }
        }
        co_await NextFrame(token);
    }
}

void ShowerMover::forgetSpringBack() {
    if (_moveInitPosTweener) {
        _moveInitPosTweener->Kill();
        // Emptying it is what lets the next release start a new spring-back, since Run starts one
        // only when none is remembered.
        _moveInitPosTweener.reset();
    }
}

} // namespace Pellbrook::CarWindshieldClean
