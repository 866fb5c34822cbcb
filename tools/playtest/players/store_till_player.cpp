/*
 * Makes one move per call in the shop's till games: a bill goes from the pay point to its pocket,
 * or from a pocket to the change area. Both moves check that the game is in play, pick a bill or
 * pocket, wait a moment and drag. With nothing to move they end without a drag, so a whole game
 * takes repeated calls.
 */
#include "engine/ui/canvas_group.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/store/pos/change_conuter.h"
#include "shop/store/pos/mode_change.h"
#include "shop/store/pos/money.h"
#include "shop/store/pos/money_mover.h"
#include "shop/store/pos/pos_pocket.h"
#include "shop/store/pos/pos_system.h"
#include "shop/store/pos/till_games.h"

namespace Pellbrook::Playtest {
namespace {

using namespace ConvenienceStore::Pos;
using ConvenienceStore::Inner::ChangeGame;
using ConvenienceStore::Inner::PaymentGame;
using Kind = ConvenienceStore::Inner::GameState::Kind;

/// A hand looks before it reaches.
constexpr float LookSeconds = 0.3f;

Ref<Money> billToTake(const PosView& view) {
    for (const ObjectRef& bill : view._payPoint->Children()) {
        const Ref<Money> money = bill->Get<Money>();
        if (money && money->Mover()->CanTouch() && !bill->IsBeingDestroyed()) {
            return money;
        }
    }
    return {};
}

Task<> putBillAway(Ref<PaymentGame> game) {
    if (game->State.CurrentState.Value() != Kind::Play) {
        co_return;
    }
    const PosView& view = game->_pos->_view;
    const Ref<Money> bill = billToTake(view);
    if (!bill) {
        co_return;
    }
    co_await Delay(LookSeconds);
    // The bill's kind doubles as the index into the pockets, so their order must follow that enum;
    // an index past the end throws.
    const Ref<PosPocket> pocket = view._pockets.at(static_cast<std::size_t>(bill->Kind()));
    co_await Finger::Drag(ScreenPointOf(bill->Object()), ScreenPointOf(pocket->_moneyPoint));
}

/// The largest bill that still fits the change due.
Ref<PosPocket> pocketToTakeFrom(const PosView& view) {
    const Ref<ChangeConuter> counter = view._changeConuter;
    const int due = counter->Amount - counter->Adder;
    // Walking from the back finds the largest bill first only while the pockets are sorted by
    // rising face value. With Amount 70 and Adder 50, 20 is due: a 50 is passed over and a 20 is
    // taken.
    for (auto pocket = view._pockets.rbegin(); pocket != view._pockets.rend(); ++pocket) {
        if (FaceValue((*pocket)->_kind).value_or(0) <= due) {
            return *pocket;
        }
    }
    return {};
}

Task<> giveLargestBill(Ref<ChangeGame> game) {
    const auto* mode = dynamic_cast<const ModeChange*>(game->_pos->PosController());
    // The null tests must stay ahead of the reads they guard, since the cast gives null under any
    // other controller.
    if (game->State.CurrentState.Value() != Kind::Play || !mode || !mode->TouchPockets ||
        !mode->TouchPockets->CanTouch || mode->TouchPockets->IsAnyControlled()) {
        co_return;
    }
    const PosView& view = game->_pos->_view;
    const Ref<PosPocket> pocket = pocketToTakeFrom(view);
    if (!pocket) {
        co_return;
    }
    co_await Delay(LookSeconds);
    co_await Finger::Drag(ScreenPointOf(pocket->_moneyPoint), ScreenPointOf(view._changeArea->Object()));
}

} // namespace

void AddStoreTillPlayer(PlayerTable& table) {
    table.Add(putBillAway);
    table.Add(giveLargestBill);
}

} // namespace Pellbrook::Playtest
