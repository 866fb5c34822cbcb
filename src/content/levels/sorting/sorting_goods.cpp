#include "content/levels/sorting/sorting_goods.h"

#include "content/models/shop/goods.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "shop/sorting/sorting_item.h"

namespace Pellbrook::Content::Sorting {
namespace {

using Pellbrook::Sorting::SortingItem;
using Shop::GoodsKind;

/// The boards are built at half size; the articles are shown at their own size within them.
constexpr float ArticleScale = 2.6f;
/// The sphere that stands for an article in the drag tests, in the board's half-size units: the drag aims through its
/// middle, a little above the article's foot.
constexpr float DragRadius = 0.3f;
constexpr float DragCenterHeight = 0.12f;

void describe(Builder root, GoodsKind kind, SortingItem::ItemType type) {
    // The boards' rows face the room along their -Z, and the article's printed front is its +Z: turned, it shows.
    const Builder look = root.Child("Look").Turned({0, 180, 0}).Scaled(ArticleScale).Shows(Shop::GoodsMesh(kind));
    const Ref<SphereCollider> size =
        root.Add<SphereCollider>({._center = {0, DragCenterHeight, 0}, ._radius = DragRadius});
    root.Add<SortingItem>({
        ._type = type,
        ._sphereCollider = size,
        ._meshRenderer = look->Get<MeshRenderer>(),
        ._draggingMaterial = Materials::Unlit(),
    });
}

} // namespace

void RegisterGoods() {
    using enum SortingItem::ItemType;
    const std::pair<GoodsKind, SortingItem::ItemType> goods[] = {
        {GoodsKind::Soda, A}, {GoodsKind::Crisps, B}, {GoodsKind::Milk, C},
        {GoodsKind::Can, A},  {GoodsKind::Cereal, B}, {GoodsKind::Jam, C},
    };
    for (const auto& [kind, type] : goods) {
        RegisterTemplate("Sorting/" + EnumName(kind), [kind, type](Builder root) { describe(root, kind, type); });
    }
}

} // namespace Pellbrook::Content::Sorting
