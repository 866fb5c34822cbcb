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

Vec3 ChangeConuter::PlaceOf(int count) const {
    const auto steps = static_cast<float>(count);
    return {Object()->LocalPosition().x, RiseStep * steps, SpreadStep * steps};
}

} // namespace Pellbrook::ConvenienceStore::Pos
