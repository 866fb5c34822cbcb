#pragma once

#include "shop/prepaid/money.h"

namespace Pellbrook::Prepaid {

struct HandMoneyFields {
    /// From `Cent1` to `Dollar50`.
    std::array<ObjectTemplate, 10> _prefabs;
    ObjectRef _dollarParent;
    /// Its local position is the hand-over point.
    ObjectRef _moveTo;
};

/// Shows the money that a customer hands over or receives.
class HandMoney : public Authored<HandMoneyFields> {
public:
    static constexpr float HandOverSeconds = 1;

    /// The model now shown.
    ObjectRef Dollar;
    /// It sets off for the hand-over point.
    Subject<> OnSetOff;

    /// Shows one piece of the bundle's last slot that holds any; nothing for a bundle without money.
    void SetMoney(const TotalMoneyData& bundle);
    /// Ends when it is there.
    Task<> MoveToMoneyPoint();
};

} // namespace Pellbrook::Prepaid
