#pragma once

#include "content/levels/level_kit.h"
#include "content/ui/hints.h"

namespace Pellbrook::ConvenienceStore {
class CVSCam;
class CustomerActor;
} // namespace Pellbrook::ConvenienceStore

namespace Pellbrook::ConvenienceStore::CreditCard {
class CreditCardSystem;
}

namespace Pellbrook::ConvenienceStore::Inner {
class CreditCardGame;
}

namespace Pellbrook::Content::StoreTill {
class TerminalStow;
}

namespace Pellbrook::Content::StoreTill {

struct Terminal {
    Ref<ConvenienceStore::CreditCard::CreditCardSystem> System;
    /// Points at the key to press.
    Hint KeyHint;
    /// The view of the terminal, for `VcamCardScanner`; off.
    Ref<VirtualCamera> CardScannerShot;
    /// Puts the terminal away after its game; it needs the shop's camera holder, once that exists.
    Ref<TerminalStow> Stow;
};

/// The card terminal on the shop's counter, hidden until the card game shows it. Its origin lies on the counter top;
/// the cashier stands at +Z. `hints` is the parent of the overlay on which its hint is drawn.
Terminal AddCardTerminal(Builder at, Builder hints);

/// The card game, on an object of its own under `parent`. `sizeBoard` is hidden while it plays; it may be empty.
Ref<ConvenienceStore::Inner::CreditCardGame>
AddCardGame(Builder parent, const Terminal& terminal, Ref<ConvenienceStore::CustomerActor> actor, ObjectRef sizeBoard);

} // namespace Pellbrook::Content::StoreTill
