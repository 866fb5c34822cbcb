#pragma once

#include "core/level/level_data_base.h"
#include "shop/prepaid/money.h"

namespace Pellbrook::Change {

/// The record of a giving of change.
class ChangeData : public LevelDataBase {
public:
    /// The change due, in whole dollars.
    int ChangeAmount = 0;
    /// Its kinds connect the till's pockets to the register; the counts are not used.
    Prepaid::TotalMoneyData Register;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Required("ChangeAmount", ChangeAmount);
        reader.Check(ChangeAmount > 0, "ChangeAmount", "the change due must be at least one dollar");
        reader.Check(ChangeAmount <= Prepaid::LargestTillAmount, "ChangeAmount",
                     fmt::format("the till's screen shows from $1 to ${0}. Write a change due of 1 to {0} dollars",
                                 Prepaid::LargestTillAmount));
        reader.Required("Register", Register);
        for (const Prepaid::MoneyKind kind : Prepaid::BillKinds) {
            reader.Check(Register.Lists(kind), "Register", "it has no slot for the pocket of " + EnumName(kind));
        }
    }
};

} // namespace Pellbrook::Change
