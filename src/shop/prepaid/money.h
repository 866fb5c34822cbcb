#pragma once

#include "core/records/record_reader.h"

namespace Pellbrook::Prepaid {

enum class MoneyKind { Credit, Cent1, Cent5, Cent10, Cent25, Cent50, Dollar1, Dollar5, Dollar10, Dollar20, Dollar50 };

/// In the order of their bill indices.
inline constexpr std::array BillKinds{MoneyKind::Dollar1, MoneyKind::Dollar5, MoneyKind::Dollar10, MoneyKind::Dollar20,
                                      MoneyKind::Dollar50};

constexpr bool IsBill(MoneyKind kind) {
    return kind >= MoneyKind::Dollar1;
}

constexpr bool IsCoin(MoneyKind kind) {
    return kind != MoneyKind::Credit && !IsBill(kind);
}

/// 0 for $1 to 4 for $50.
constexpr int BillIndex(MoneyKind bill) {
    return static_cast<int>(bill) - static_cast<int>(MoneyKind::Dollar1);
}

/// A sum of money. No piece is worth a part of a cent, so every sum is exact.
using Cents = std::int64_t;
inline constexpr Cents CentsPerDollar = 100;

/// The most dollars that the screen of the change and prepaid levels' till is made to show: two figures at their
/// full size. A larger amount shrinks them.
inline constexpr int LargestTillAmount = 99;

/// As a till shows it: whole dollars, with the cents cut off.
std::string DollarText(Cents amount);

/// So many pieces of one kind.
struct MoneyData {
    MoneyKind Kind = MoneyKind::Credit;
    int Amount = 0;

    void Read(RecordReader& reader);
    bool operator==(const MoneyData&) const = default;
};

using MoneySlots = std::vector<std::optional<MoneyData>>;

/// A bundle of money. A slot may be empty.
struct TotalMoneyData {
    MoneySlots Dollers = MoneySlots(BillKinds.size());

    /// It has a slot of that kind, whatever its count.
    bool Lists(MoneyKind kind) const;
    void Read(RecordReader& reader);
};

/// The slots that hold at least one piece, in their order.
std::vector<MoneyData> FilledSlots(const MoneySlots& slots);

namespace MoneyAmountCalculator {

/// `Credit` is worth nothing.
Cents Sum(MoneyKind kind, int amount);
Cents AllSum(const TotalMoneyData& bundle);

} // namespace MoneyAmountCalculator

} // namespace Pellbrook::Prepaid
