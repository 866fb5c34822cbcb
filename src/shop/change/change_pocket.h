#pragma once

#include "shop/prepaid/money_pocket.h"

namespace Pellbrook::Change {

using Prepaid::Cents;
using Prepaid::MoneyKind;
using Prepaid::TotalMoneyData;

/// A pocket of the change level's till.
class IChangePocket : public Prepaid::IMoneyPocket {
public:
    using IMoneyPocket::Add;

    virtual MoneyKind Kind() const = 0;
    virtual void Add(MoneyKind kind) = 0;
    /// A piece of that kind could be broken into this pocket's.
    virtual bool CanExchange(MoneyKind kind) const = 0;
};

/// Knows how much change is still due.
class IChangeChecker {
public:
    virtual ~IChangeChecker() = default;

    /// One piece of that kind would be too much.
    virtual bool IsOverAmount(MoneyKind kind) const = 0;
};

} // namespace Pellbrook::Change
