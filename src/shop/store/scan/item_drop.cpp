/*
 * Prepares hidden articles under this object and then lets them go one after another, with a
 * shuffled bag choosing their kinds.
 */
#include "shop/store/scan/item_drop.h"

#include "core/helpers/enumerable_extensions.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/random.h"
#include "shop/store/scan/item.h"

namespace Pellbrook::ConvenienceStore {

void ItemDrop::SetItem(int count) {
    // A negative count gives an empty list.
    Items.assign(static_cast<std::size_t>(std::max(count, 0)), {});
    for (Ref<Item>& slot : Items) {
        const ObjectRef article = _itemPrefabs[static_cast<std::size_t>(nextTemplate())].Instantiate(Object());
        article->SetLocalPosition({0, 0, 0});
        article->SetLocalEuler({Random().Range(MinTilt, MaxTilt), 0, 0});
        article->SetActive(false);
        slot = article->Get<Item>();
    }
}

int ItemDrop::nextTemplate() {
    if (_bag.empty()) {
        // With three kinds the bag holds 0, 1 and 2 in some order, and the fourth draw fills it
        // again. At least one prefab is needed, or there would be nothing to draw.
        std::vector<int> kinds(_itemPrefabs.size());
        std::iota(kinds.begin(), kinds.end(), 0);
        _bag = IEnumerableExtensions::Shuffle(kinds);
    }
    const int next = _bag.back();
    _bag.pop_back();
    return next;
}

Task<> ItemDrop::fallAsync() {
    // Goes through a copy, because Items may be replaced while the coroutine waits.
    for (const Ref<Item>& item : std::vector(Items)) {
        if (!item) {
            continue;
        }
        item->Object()->SetActive(true);
        item->UseGravity();
        co_await Delay(DropSeconds);
        OnItemDroped.Emit(item);
    }
}

} // namespace Pellbrook::ConvenienceStore
