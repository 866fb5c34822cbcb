/*
 * Judges whether a row is finished, plays its one-time hop and spaces its places. The hop does not
 * test for sortedness itself, so the caller asks IsSorted first.
 */
#include "shop/sorting/sorting_row.h"

#include "services/device/haptics.h"
#include "shop/sorting/sorting_item.h"
#include "shop/sorting/sorting_position.h"

namespace Pellbrook::Sorting {

bool SortingRow::IsSorted() const {
    const auto isFilled = [](const Ref<SortingPosition>& position) { return position->IsFilled(); };
    if (std::ranges::none_of(_positions, isFilled)) {
        return true;
    }
    if (!std::ranges::all_of(_positions, isFilled)) {
        return false;
    }
    // Both tests above are needed before this: they leave a list that is not empty and has an item
    // at each place to ask for its type.
    const SortingItem::ItemType kind = _positions.front()->Item()->Type();
    return std::ranges::all_of(_positions,
                               [&](const Ref<SortingPosition>& position) { return position->Item()->Type() == kind; });
}

Task<> SortingRow::PlaySortedEffectTask(CancellationToken ct) {
    const bool hasItem =
        std::ranges::any_of(_positions, [](const Ref<SortingPosition>& position) { return position->IsFilled(); });
    if (_isPlayedEffect || !hasItem) {
        co_return;
    }
    // Set before the wait below, so a second call during the hop returns at once.
    _isPlayedEffect = true;
    Haptics::Play(HapticPattern::MediumImpact);
    std::optional<Tween> last;
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const ObjectRef place = _positions[i]->Object();
        const float z = place->LocalPosition().z;
        last = Sequence(place)
                   .Wait(HopStagger * static_cast<float>(i))
                   .Append(Tween::LocalMoveZ(place, z - HopDepth, HopOutSeconds))
                   .Append(Tween::LocalMoveZ(place, z, HopBackSeconds));
    }
    // The last place starts latest and all hops are equally long, so its end is the end of the
    // effect: with four places, 0.15 + 0.15 + 0.1 = 0.4 seconds.
    co_await last->AsTask(ct);
}

void SortingRow::LayOutPositions() {
    const auto count = static_cast<float>(_positions.size());
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        const ObjectRef place = _positions[i]->Object();
        Vec3 local = place->LocalPosition();
        // Four places 0.5 apart land at -0.75, -0.25, 0.25 and 0.75; y and z stay.
        local.x = _spacing * static_cast<float>(i) - _spacing * (count - 1) / 2;
        place->SetLocalPosition(local);
    }
}

} // namespace Pellbrook::Sorting
