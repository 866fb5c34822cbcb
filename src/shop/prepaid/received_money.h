#pragma once

#include "shop/prepaid/money.h"

namespace Pellbrook::Prepaid {

class ReceivedDollars;

struct ReceivedMoneyFields {
    Ref<ReceivedDollars> _dollers;
};

/// The customer's money on the counter.
class ReceivedMoney : public Authored<ReceivedMoneyFields> {
public:
    void Init(const TotalMoneyData& data);
    /// Lays it where it stood on its first frame; then calls back, and shows the hint.
    void PutPosition(std::function<void()> callback);

private:
    void OnFirstFrame() override { StartPosition = Object()->LocalPosition(); }

    Vec3 StartPosition;
};

} // namespace Pellbrook::Prepaid
