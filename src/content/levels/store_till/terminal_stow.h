#pragma once

#include "core/game.h"

namespace Pellbrook::ConvenienceStore {
class CVSCam;
}

namespace Pellbrook::ConvenienceStore::CreditCard {
class CreditCardSystem;
}

namespace Pellbrook::Content::StoreTill {

struct TerminalStowFields {
    Ref<ConvenienceStore::CreditCard::CreditCardSystem> _system;
    /// Turns the view back to the customer; may be empty.
    Ref<ConvenienceStore::CVSCam> _cvsCam;
};

/// Puts the card terminal away once the card has gone through, so that it does not stay on the counter after its
/// game, while the view turns back to the customer.
class TerminalStow : public Authored<TerminalStowFields> {
private:
    void OnCreate() override;
    Task<> stowAsync();
};

} // namespace Pellbrook::Content::StoreTill
