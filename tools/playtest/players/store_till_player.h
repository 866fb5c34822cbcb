#pragma once

#include "shop/store/creditcard/credit_card_game.h"
#include "shop/store/pos/till_games.h"

// The autoplayer's moves at the shop's till and card terminal, for the shop's script to call with the small game
// that runs. Each makes the next move, if there is one.

namespace Pellbrook::Playtest {

/// Puts the customer's next bill into its pocket, or lays the largest bill that fits the change still due.
Task<> PlayTill(Ref<ConvenienceStore::Inner::TillGame> game);

/// Presses the key of the next digit of the total, or Enter once the total is typed.
Task<> PlayCard(Ref<ConvenienceStore::Inner::CreditCardGame> game);

} // namespace Pellbrook::Playtest
