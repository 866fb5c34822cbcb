/*
 * Pays out change one bill at a time: while the level is in its Play state, it waits a moment,
 * picks a pocket of the register and drags from there to the change money. A call makes one drag
 * at most.
 */
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/change/change_dollar_pocket.h"
#include "shop/change/change_game_controller.h"
#include "shop/change/change_money.h"
#include "shop/change/change_register.h"

namespace Pellbrook::Playtest {
namespace {

using Change::ChangeDollarPocket;
using Change::ChangeGameController;

/// Long enough for the camera to come to rest, and for the display to count down.
constexpr float ReckoningSeconds = 1;

Task<> giveLargestBill(Ref<ChangeGameController> level) {
    if (level->CurrentState.Value() != ChangeGameController::State::Play) {
        co_return;
    }
    co_await Delay(ReckoningSeconds);
    const Ref<Change::ChangeRegister> till = level->_register;
    const auto fits = [till](const Ref<ChangeDollarPocket>& pocket) { return !till->IsOverAmount(pocket->Kind()); };
    // The search runs from the back, so it finds the largest bill only while the pockets are
    // ordered from small to large. When no pocket fits, nothing is dragged.
    const auto largest = std::find_if(till->_dollarPockets.rbegin(), till->_dollarPockets.rend(), fits);
    if (largest != till->_dollarPockets.rend()) {
        co_await Finger::Drag(ScreenPointOf((*largest)->Object()), ScreenPointOf(level->_changeMoney->Object()));
    }
}

} // namespace

void AddChangePlayer(PlayerTable& table) {
    table.Add(giveLargestBill);
}

} // namespace Pellbrook::Playtest
