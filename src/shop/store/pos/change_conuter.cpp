#include "shop/store/pos/change_conuter.h"

namespace Pellbrook::ConvenienceStore::Pos {
namespace {

/// From one bill to the next, in the counter's space.
constexpr float RiseStep = 0.02f;
constexpr float SpreadStep = 0.1f;

} // namespace

bool ChangeConuter::CanPutMoney(MoneyKind kind) const {
    const std::optional<int> value = FaceValue(kind);
    return value && Amount >= Adder + *value;
}

void ChangeConuter::PutMoney(MoneyKind kind) {
    ++PutCount;
    Adder += FaceValue(kind).value_or(0);
}

Vec3 ChangeConuter::GetPutPosition() const {
    const auto count = static_cast<float>(PutCount);
    return {Object()->LocalPosition().x, RiseStep * count, SpreadStep * count};
}

} // namespace Pellbrook::ConvenienceStore::Pos
