#pragma once

#include "core/level/level_data_base.h"
#include "shop/prepaid/money.h"

namespace Pellbrook::Prepaid {

/// The record of a prepaid payment.
class PrepaidData : public LevelDataBase {
public:
    /// At the end a button table stays for the later levels; otherwise the one that was handed on is destroyed.
    bool RegsterBtnTable = false;
    /// What the till holds at the start. It lists every kind that is received.
    TotalMoneyData Register;
    /// Bills only, and at least one.
    TotalMoneyData Received;

protected:
    void ReadOwnFields(RecordReader& reader) override;
};

} // namespace Pellbrook::Prepaid
