/*
 * Reads bundles of money, and works out their worth in whole cents. Both sums go through one table
 * of face values, and text is made from cents only at the end.
 */
#include "shop/prepaid/money.h"

#include "engine/base/text_format.h"

namespace Pellbrook::Prepaid {

std::string DollarText(Cents amount) {
    // Integer division drops the cents: 1999 becomes $19.
    return FormatText("${0}", amount / CentsPerDollar);
}

void MoneyData::Read(RecordReader& reader) {
    reader.Required("Kind", Kind);
    reader.Optional("Amount", Amount);
    reader.Check(Amount >= 0, "Amount", "a count cannot be negative");
}

bool TotalMoneyData::Lists(MoneyKind kind) const {
    return std::ranges::any_of(Dollers, [kind](const auto& slot) { return slot && slot->Kind == kind; });
}

void TotalMoneyData::Read(RecordReader& reader) {
    reader.Required("Dollers", Dollers);
}

std::vector<MoneyData> FilledSlots(const MoneySlots& slots) {
    std::vector<MoneyData> filled;
    for (const std::optional<MoneyData>& slot : slots) {
        // A slot may be absent or hold a count of zero, and both are left out.
        if (slot && slot->Amount > 0) {
            filled.push_back(*slot);
        }
    }
    return filled;
}

Cents MoneyAmountCalculator::Sum(MoneyKind kind, int amount) {
    // Indexed by `MoneyKind`, so the order must match the enum: three `Dollar5` pieces, kind 7,
    // give 500 * 3 = 1500.
    constexpr std::array<Cents, 11> FaceValues{0, 1, 5, 10, 25, 50, 100, 500, 1000, 2000, 5000};
    return FaceValues.at(static_cast<std::size_t>(kind)) * amount;
}

Cents MoneyAmountCalculator::AllSum(const TotalMoneyData& bundle) {
    Cents sum = 0;
    for (const std::optional<MoneyData>& slot : bundle.Dollers) {
        if (slot) {
            sum += Sum(slot->Kind, slot->Amount);
        }
    }
    return sum;
}

} // namespace Pellbrook::Prepaid
