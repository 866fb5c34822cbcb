#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/store/creditcard/credit_card_game.h"
#include "shop/store/creditcard/credit_card_system.h"

namespace Pellbrook::Playtest {
namespace {

using namespace ConvenienceStore::CreditCard;
using ConvenienceStore::Inner::CreditCardGame;
using Kind = ConvenienceStore::Inner::GameState::Kind;

/// Longer than the terminal takes to judge a digit.
constexpr float JudgedSeconds = 0.8f;

/// The key of the next digit of the total, or Enter once it is typed; none when the payment is done.
ObjectRef keyToPress(const CreditCardSystem& terminal) {
    if (terminal.IsSuccess()) {
        return {};
    }
    for (std::size_t slot = 0; slot < terminal.PushNumbers.size(); ++slot) {
        const char untyped = slot == 0 ? '0' : '\0';
        if (terminal.PushNumbers[slot] != untyped) {
            continue;
        }
        for (const Ref<PushNumber>& key : terminal._pushNumbers) {
            if (key->Num == terminal.PayTotal.at(slot)) {
                return key->Object();
            }
        }
    }
    return terminal._pushEnter->Object();
}

Task<> typeTheTotal(Ref<CreditCardGame> game) {
    const Ref<CreditCardSystem> terminal = game->_cardSystem;
    if (game->State.CurrentState.Value() != Kind::Play || !terminal->Object()->IsActiveInHierarchy()) {
        co_return;
    }
    const ObjectRef key = keyToPress(*terminal);
    if (!key) {
        co_return;
    }
    co_await Finger::Tap(ScreenPointOf(key));
    co_await Delay(JudgedSeconds);
}

} // namespace

void AddStoreCardPlayer(PlayerTable& table) {
    table.Add(typeTheTotal);
}

} // namespace Pellbrook::Playtest
