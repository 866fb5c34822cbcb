/*
 * Brings the nozzle to the filler with one drag: it measures how far the nozzle is off, turns that
 * into pixels, moves the finger by as much from a fixed place, and holds it briefly before letting
 * go.
 */
#include "forecourt/nozzle/nozzle_game_controller.h"
#include "forecourt/nozzle/nozzle_mover.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using Nozzle::NozzleMover;

constexpr float LookingSeconds = 0.6f;
constexpr float CheckingSeconds = 0.2f;
constexpr float AimingSpeed = 350;
const Vec2 FingerPlace{540, 500};

/// The drag that brings the nozzle's aim onto the filler.
Vec2 dragToFiller(Ref<NozzleMover> nozzle) {
    const Vec3 tip = nozzle->RayPoint()->Position();
    const Vec3 aim = nozzle->RayPoint()->Forward();
    const Vec3 toFiller = nozzle->_refulingPoint->Position() - tip;
    if (nozzle->IsMotorcycleRefuling) {
        // Follows the aim to the filler's height and keeps the sideways rest. With toFiller (1,
        // -2, 0) and aim (0, -1, 0) the factor is 2 and the miss (1, 0, 0). The aim must not be
        // level, as aim.y divides.
        const Vec3 miss = toFiller - aim * (toFiller.y / aim.y);
        return Vec2(-miss.x, -miss.z) * NozzleMover::DragPixelsPerMetre;
    }
    return Vec2(-toFiller.z, toFiller.y) * NozzleMover::DragPixelsPerMetre;
}

Task<> insertNozzle(Ref<Nozzle::NozzleGameController> level) {
    const Ref<NozzleMover> nozzle = level->_gameObjects._nozzleMover;
    if (!nozzle || !nozzle->Listener) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    co_await Finger::Press(FingerPlace);
    co_await Finger::MoveTo(FingerPlace + dragToFiller(nozzle), AimingSpeed);
    co_await Delay(CheckingSeconds);
    co_await Finger::Release();
}

} // namespace

void AddNozzlePlayer(PlayerTable& table) {
    table.Add(insertNozzle);
}

} // namespace Pellbrook::Playtest
