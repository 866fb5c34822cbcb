/*
 * Reads a payment's record, and checks that the level can be played to its end with it.
 */
#include "shop/prepaid/prepaid_data.h"

namespace Pellbrook::Prepaid {

void PrepaidData::ReadOwnFields(RecordReader& reader) {
    reader.Optional("RegsterBtnTable", RegsterBtnTable);
    reader.Required("Register", Register);
    reader.Required("Received", Received);

    for (const std::optional<MoneyData>& slot : Received.Dollers) {
        if (slot) {
            const std::string kind = EnumName(slot->Kind);
            reader.Check(IsBill(slot->Kind), "Received", kind + " is no bill");
            // `Register` follows only pockets whose kind is listed here, so an unlisted kind would
            // never count towards the total that ends play.
            reader.Check(Register.Lists(slot->Kind), "Register", "it has no slot for the received " + kind);
        }
    }
    // The hint needs a current bill to point at.
    reader.Check(!FilledSlots(Received.Dollers).empty(), "Received", "it holds no bill");
    const Cents received = MoneyAmountCalculator::AllSum(Received);
    // $99, or 9900 cents, still passes; $100 does not.
    reader.Check(received <= LargestTillAmount * CentsPerDollar, "Received",
                 fmt::format("the till's screen would count {}, and it shows up to ${}. Give fewer bills",
                             DollarText(received), LargestTillAmount));
}

} // namespace Pellbrook::Prepaid
