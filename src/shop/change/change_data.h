#pragma once

#include "core/level/day_customize.h"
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
    /// Who comes for the change when nobody came to the station before it, as when the level is played alone.
    Day::DayCustomer Customer;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Required("ChangeAmount", ChangeAmount);
        reader.Check(ChangeAmount > 0, "ChangeAmount", "the change due must be at least one dollar");
        reader.Check(ChangeAmount <= Prepaid::LargestTillAmount, "ChangeAmount",
                     fmt::format("the till's screen shows from $1 to ${0}. Write a change due of 1 to {0} dollars",
                                 Prepaid::LargestTillAmount));
        reader.Required("Register", Register);
        reader.Optional("CarSkinId", Customer.Car);
        reader.Optional("CustomerSkinId", Customer.Customer);
        reader.Check(Customer.Car != CarSkinId::None, "CarSkinId", "the customer comes for the change by car");
        for (const Prepaid::MoneyKind kind : Prepaid::BillKinds) {
            reader.Check(Register.Lists(kind), "Register", "it has no slot for the pocket of " + EnumName(kind));
        }
    }
};

} // namespace Pellbrook::Change
