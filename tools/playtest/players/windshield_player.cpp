#include "forecourt/windshield/car_windshield_clean_game_controller.h"
#include "forecourt/windshield/clear_collider.h"
#include "forecourt/windshield/phase_controller.h"
#include "forecourt/windshield/shower_mover.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using namespace CarWindshieldClean;

constexpr float LookingSeconds = 0.5f;
constexpr float ScrubSpeed = 900;
constexpr float ArrivedWithin = 0.02f;
/// A marker that the water has not taken by then is left for later.
constexpr int FramesPerMarker = 90;
const Vec2 FingerPlace{540, 800};

/// The phase whose gun is out and whose glass is still dirty.
Ref<PhaseController> phaseInPlay(Ref<CarWindshieldCleanGameController> level) {
    for (const Ref<PhaseController>& phase : level->_phaseList) {
        if (phase->Markers()->Object()->IsActiveInHierarchy() && phase->Shower()->Object()->IsActiveInHierarchy() &&
            !phase->IsClean()) {
            return phase;
        }
    }
    return {};
}

/// Where the gun must stand in its plane for its jet to reach `marker`.
Vec2 aimAt(Ref<ShowerMover> gun, Ref<ClearCollider> marker) {
    return Vec2(gun->Object()->Parent()->ToLocal(marker->Object()->Position()));
}

Ref<ClearCollider> nearestMarker(Ref<PhaseController> phase) {
    const Ref<ShowerMover> gun = phase->Shower();
    const Vec2 at(gun->Object()->LocalPosition());
    Ref<ClearCollider> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<ClearCollider>& marker : phase->Markers()->Object()->GetAllInChildren<ClearCollider>()) {
        const float distance = glm::distance(aimAt(gun, marker), at);
        if (!marker->IsDeleted() && distance < nearestDistance) {
            nearest = marker;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// Holds the water on and sweeps it from one patch of dirt to the next.
Task<> washWindshield(Ref<CarWindshieldCleanGameController> level) {
    const Ref<PhaseController> phase = phaseInPlay(level);
    if (!phase) {
        if (Finger::IsDown()) {
            co_await Finger::Release();
        }
        co_await NextFrame();
        co_return;
    }
    const Ref<ShowerMover> gun = phase->Shower();
    if (!Finger::IsDown()) {
        if (glm::distance(gun->Object()->Position(), gun->_startPosition->Position()) > ArrivedWithin) {
            co_await NextFrame();
            co_return;
        }
        co_await Delay(LookingSeconds);
        co_await Finger::Press(FingerPlace);
    }
    const Ref<ClearCollider> marker = nearestMarker(phase);
    for (int frame = 0; marker && !marker->IsDeleted() && frame < FramesPerMarker; ++frame) {
        const Vec2 miss = aimAt(gun, marker) - Vec2(gun->Object()->LocalPosition());
        co_await Finger::StepTowards(Finger::Position() + miss / ShowerMover::DragScale, ScrubSpeed);
    }
    co_await NextFrame();
}

} // namespace

void AddWindshieldPlayer(PlayerTable& table) {
    table.Add(washWindshield);
}

} // namespace Pellbrook::Playtest
