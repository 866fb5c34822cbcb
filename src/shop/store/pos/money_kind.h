#pragma once

#include <optional>

namespace Pellbrook::ConvenienceStore::Pos {

/// What the till handles. A bill kind indexes the pockets and the bill templates.
enum class MoneyKind { None = -1, Dollar1, Dollar5, Dollar10, Dollar20, Dollar50, CreditCard };

inline constexpr int BillKindCount = 5;

/// Where a dragged bill may be dropped: the pocket of a bill kind, or the area that takes change.
enum class PutTarget { PocketDollar1, PocketDollar5, PocketDollar10, PocketDollar20, PocketDollar50, ChangeArea };

constexpr bool IsBill(MoneyKind kind) {
    return kind >= MoneyKind::Dollar1 && kind <= MoneyKind::Dollar50;
}

/// In dollars; none for what is no bill.
constexpr std::optional<int> FaceValue(MoneyKind kind) {
    constexpr int Values[BillKindCount]{1, 5, 10, 20, 50};
    if (!IsBill(kind)) {
        return std::nullopt;
    }
    return Values[static_cast<int>(kind)];
}

/// The pocket of its own kind; what is no bill belongs to the change area.
constexpr PutTarget TargetOf(MoneyKind kind) {
    return IsBill(kind) ? static_cast<PutTarget>(kind) : PutTarget::ChangeArea;
}

constexpr bool IsPocket(PutTarget target) {
    return target != PutTarget::ChangeArea;
}

} // namespace Pellbrook::ConvenienceStore::Pos
