#pragma once

#include "core/actors/skin_ids.h"

#include <optional>

namespace Pellbrook::Day {

/// Who is served: a customer, and the vehicle they came in.
struct DayCustomer {
    CarSkinId Car = CarSkinId::SmallBlue;
    CustomerSkinId Customer = CustomerSkinId::Female01;

    bool operator==(const DayCustomer&) const = default;
};

/// What the levels of one day tell the day itself, and whom they serve.
class DayCustomize {
public:
    /// For a level that shows a result of its own in place of the confetti and the result screen.
    void SkipResult() { _isResultSkipped = true; }
    bool IsResultSkipped() const { return _isResultSkipped; }

    /// The visitor whom the day's levels serve: the VIP who was taken on, or else the regular visitor. A level that
    /// changes how the customer looks, such as a wash, sets it again for the levels after it.
    void SetCustomer(DayCustomer customer) { _customer = customer; }
    /// Empty when nobody came: a level then shows a customer of its own.
    const std::optional<DayCustomer>& Customer() const { return _customer; }

private:
    bool _isResultSkipped = false;
    std::optional<DayCustomer> _customer;
};

} // namespace Pellbrook::Day
