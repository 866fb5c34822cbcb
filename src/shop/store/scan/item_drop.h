#pragma once

#include "core/game.h"

namespace Pellbrook::ConvenienceStore {

class Item;

struct ItemDropFields {
    /// Each carries an `Item`.
    std::vector<ObjectTemplate> _itemPrefabs;
};

/// Makes the customer's articles and drops them on the counter one a second.
class ItemDrop : public Authored<ItemDropFields> {
public:
    static constexpr float DropSeconds = 1;
    /// The least and most tilt, in degrees, at which an article is held before it drops.
    static constexpr float MinTilt = 15;
    static constexpr float MaxTilt = 90;

    /// Raised a second after each article has been let go.
    Subject<Ref<Item>> OnItemDroped;
    /// In the order in which they drop.
    std::vector<Ref<Item>> Items;

    /// Makes so many hidden articles, no kind again until every kind has had its turn.
    void SetItem(int count);
    /// Lets them go in turn.
    void Fall() { fallAsync().Forget(); }

private:
    int nextTemplate();
    Task<> fallAsync();

    std::vector<int> _bag;
};

} // namespace Pellbrook::ConvenienceStore
