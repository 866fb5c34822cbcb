/*
 * Puts the prepaid customer's money away, one bill for each run of the script. A run ends at once
 * while there is no current bill or it cannot be played yet; the restarted script then looks
 * again.
 */
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/prepaid/dollar_pocket.h"
#include "shop/prepaid/move_money.h"
#include "shop/prepaid/prepaid_game_controller.h"
#include "shop/prepaid/received_dollars.h"
#include "shop/prepaid/received_money.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float LookingSeconds = 0.4f;

Task<> putBillAway(Ref<Prepaid::PrepaidGameController> level) {
    const Ref<Prepaid::ReceivedDollars> stack = level->_receivedMoney->_dollers;
    const Ref<Prepaid::MoveMoney> bill = stack->Current();
    if (!bill || !bill->CanPlaying) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    // The pocket follows from the bill's kind through BillIndex, so the pockets must be stored in
    // that order.
    const auto pocket = stack->_pockets.at(static_cast<std::size_t>(Prepaid::BillIndex(bill->Kind)));
    co_await Finger::Drag(ScreenPointOf(bill->Object()), ScreenPointOf(pocket->Object()));
}

} // namespace

void AddPrepaidPlayer(PlayerTable& table) {
    table.Add(putBillAway);
}

} // namespace Pellbrook::Playtest
