#pragma once

#include "shop/prepaid/money.h"

namespace Pellbrook::Prepaid {

/// A till's pocket, which holds one kind of money.
class IMoneyPocket {
public:
    virtual ~IMoneyPocket() = default;

    /// Where a dropped bill is flown to.
    virtual Vec3 WorldPosition() const = 0;
    virtual void Add() = 0;
    virtual void Remove() = 0;
    virtual bool IsMatch(MoneyKind kind) const = 0;
    /// A matching piece, or a wrong one, is over the pocket.
    virtual void ShowCorrect() = 0;
    virtual void ShowMistake() = 0;
};

} // namespace Pellbrook::Prepaid
