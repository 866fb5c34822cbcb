/*
 * Fills the tank with one long press, let go when the gauge reaches a goal read from the meter's
 * two marked ranges.
 */
#include "engine/ui/image.h"
#include "forecourt/refueling/refueling_game_controller.h"
#include "forecourt/refueling/refueling_meter.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float LookingSeconds = 0.6f;
const Vec2 FingerPlace{540, 500};

Task<> fillTank(Ref<Refueling::RefuelingGameController> level) {
    const Ref<Refueling::RefuelingMeter> meter = level->_refuelingMeter;
    if (!level->TakesTouches() || meter->IsPreparing) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    // Halfway between the two fill amounts: 0.8 and 0.6 would give 0.7.
    const float goal = (meter->_goodRange->FillAmount() + meter->_greatRange->FillAmount()) / 2;
    co_await Finger::Press(FingerPlace);
    // The wait also ends when play stops, so the finger is not held down on a finished meter.
    co_await WaitWhile([meter, goal] { return meter->IsPlay && meter->GaugeFill.Value() < goal; });
    co_await Finger::Release();
}

} // namespace

void AddRefuelingPlayer(PlayerTable& table) {
    table.Add(fillTank);
}

} // namespace Pellbrook::Playtest
