/*
 * Measures each active child that has a rectangle, then places them from left to right in child
 * order, changing only their x.
 */
#include "engine/ui/row.h"

#include "engine/ui/text.h"

namespace Engine {

void Row::Arrange() {
    std::vector<std::pair<ObjectRef, float>> items;
    // Starts one gap short because every item adds a gap after it: widths 20 and 30 with a gap of
    // 12 give -12 + 32 + 42 = 62.
    float total = -_gap;
    for (const ObjectRef& child : Object()->Children()) {
        if (const Ref<RectTransform> rect = child->Get<RectTransform>(); rect && child->IsActive()) {
            const Ref<Text> text = child->Get<Text>();
            items.emplace_back(child, text ? text->Layout().Extent.x : rect->Size().x);
            total += items.back().second + _gap;
        }
    }
    float left = Object()->Get<RectTransform>()->Area().Center().x - total / 2;
    for (const auto& [child, width] : items) {
        const Vec3 position = child->LocalPosition();
        child->SetLocalPosition({left + width / 2, position.y, position.z});
        left += width + _gap;
    }
}

} // namespace Engine
