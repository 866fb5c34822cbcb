#pragma once

#include "core/game.h"

namespace Pellbrook::ConvenienceStore::Inner {
class CreditCardGame;
class TillGame;
} // namespace Pellbrook::ConvenienceStore::Inner

// The shop's small games all stand on its template at once, so the autoplayer plays them through the shop's
// controller, which hands each of these the game that runs.

namespace Pellbrook::Playtest {

/// Puts the customer's bills away, or lays out the change.
Task<> PlayTillGame(Ref<ConvenienceStore::Inner::TillGame> game);
/// Types the total on the card terminal and confirms it.
Task<> PlayCardGame(Ref<ConvenienceStore::Inner::CreditCardGame> game);

} // namespace Pellbrook::Playtest
