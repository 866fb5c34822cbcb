/*
 * Plays the car repair one step at a time: swipes the hood open, drags the two clamps to their
 * places, then holds the key until the needle is in the green. Each run of repair reads the level
 * afresh, makes the first step that applies and ends. No progress is kept here between runs, so a
 * step that did not take is tried again while its condition holds.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "forecourt/repairshop/repair_shop_game_controller.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using namespace RepairShop;

constexpr float LookingSeconds = 0.5f;
const Vec2 SwipeWay{0, 320};
constexpr float SwipeSpeed = 900;
constexpr float ClampSpeed = 700;
/// The player lets go once the needle is well inside the green band, as shown.
constexpr float LetGoFrom = 25;
constexpr float LetGoBefore = 70;

// DeltaAngle takes the short way round, so a hood at 359.5 degrees is half a degree from shut and
// still counts.
bool isShut(const Ref<HoodGame>& hood) {
    return hood->Object()->IsActiveInHierarchy() && std::abs(DeltaAngle(0, hood->_hoodTransform->LocalEuler().x)) < 1;
}

Task<> openHood(Ref<HoodGame> hood) {
    co_await Delay(LookingSeconds);
    // Starts half a swipe before the hood, so that the stroke is centred on it: a hood at y 800 is
    // swiped from 640 to 960.
    const Vec2 from = ScreenPointOf(hood->_hoodTransform) - SwipeWay / 2.0f;
    co_await Finger::Drag(from, from + SwipeWay, SwipeSpeed);
}

Task<> clipOn(Ref<ProngController> clamp, ObjectRef target) {
    co_await Delay(LookingSeconds);
    co_await Finger::Press(ScreenPointOf(clamp->Object()));
    co_await Finger::MoveTo(ScreenPointOf(target), ClampSpeed);
    co_await Finger::Release();
}

bool isNeedleInGreen(const Ref<DashboardMinigame>& dashboard) {
    const float shown = dashboard->_needle->LocalEuler().y;
    return shown > LetGoFrom && shown < LetGoBefore;
}

Task<> startEngine(Ref<DashboardMinigame> dashboard) {
    co_await Delay(LookingSeconds);
    co_await Finger::Press(ScreenPointOf(dashboard->_keyHole));
    co_await WaitUntil([dashboard] { return isNeedleInGreen(dashboard); });
    co_await Finger::Release();
}

Task<> repair(Ref<RepairShopGameController> level) {
    const Ref<HoodGame> hood = level->_hoodGame;
    const Ref<BatteryGame> battery = level->_batteryGame;
    if (isShut(hood)) {
        co_return co_await openHood(hood);
    }
    if (!battery->Object()->IsActiveInHierarchy()) {
        co_return;
    }
    for (const auto& [clamp, target] : {std::pair{battery->_blueProng, battery->_transparentBlueProng},
                                        {battery->_redProng, battery->_transparentRedProng}}) {
        // A clamp is due only while its collider is on and its target is showing; otherwise the
        // loop goes on to the next one.
        if (clamp->Object()->Get<Collider>()->IsEnabled() && target->IsActive()) {
            co_return co_await clipOn(clamp, target);
        }
    }
    if (battery->_dahsboardGame->IsTakingTouches()) {
        co_await startEngine(battery->_dahsboardGame);
    }
}

} // namespace

void AddRepairShopPlayer(PlayerTable& table) {
    table.Add(repair);
}

} // namespace Pellbrook::Playtest
