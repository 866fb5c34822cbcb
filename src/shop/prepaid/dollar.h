#pragma once

#include "shop/prepaid/money.h"

namespace Pellbrook::Prepaid {

struct DollarFields {
    MoneyKind _kind = MoneyKind::Credit;
};

/// Tells which piece of money a model shows.
class Dollar : public Authored<DollarFields> {
public:
    MoneyKind Kind() const { return _kind; }
};

} // namespace Pellbrook::Prepaid
