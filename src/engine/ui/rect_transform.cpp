/*
 * Derives a rectangle from its anchors, pivot, size delta and parent's rectangle whenever it is
 * asked, and caches no result. The only position stored is the object's local position, where the
 * pivot lies; anchored positions are computed from it and written back to it. A change of anchors,
 * pivot or size shifts the anchor points of rectangles inside, so such changes go through
 * SetLayout, which restores the anchored positions.
 */
#include "engine/ui/rect_transform.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Engine {

Vec2 RectTransform::AnchoredPosition() const {
    return Vec2(Object()->LocalPosition()) - anchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Object()->SetLocalPosition({anchorPoint() + position, Object()->LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (sizeDelta != _sizeDelta) {
        SetLayout({_anchors, _pivot, sizeDelta}, AnchoredPosition());
    }
}

void RectTransform::SetLayout(const RectTransformFields& layout, Vec2 anchoredPosition) {
    // All anchored positions are read before the fields change, since afterwards they would be
    // measured from the new anchor points.
    std::vector<std::pair<Ref<RectTransform>, Vec2>> places;
    for (const Ref<RectTransform>& rect : Object()->GetAllInChildren<RectTransform>(Search::IncludeInactive)) {
        places.emplace_back(rect, rect.Get() == this ? anchoredPosition : rect->AnchoredPosition());
    }
    static_cast<RectTransformFields&>(*this) = layout;
    // The order does not matter here: anchor points depend on sizes and pivots, never on
    // positions.
    for (const auto& [rect, position] : places) {
        rect->SetAnchoredPosition(position);
    }
}

Vec2 RectTransform::Size() const {
    // With anchors at one point the parent's share would be zero, so the parents need not be
    // asked. A parent 200 wide, anchors from 0.25 to 0.75 and a delta of 10 give 200 * 0.5 + 10 =
    // 110.
    const bool stretches = _anchors.Min != _anchors.Max;
    return stretches ? parentArea().Size() * _anchors.Size() + _sizeDelta : _sizeDelta;
}

Rect RectTransform::Area() const {
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with a pivot at 0.25 runs from -25 to 75.
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect RectTransform::WorldArea() const {
    const Rect area = Area();
    const Bounds world = Bounds{{area.Min, 0}, {area.Max, 0}}.Transformed(Object()->WorldMatrix());
    return {Vec2(world.Min), Vec2(world.Max)};
}

std::optional<Vec2> RectTransform::FromScreen(Vec2 screenPoint) const {
    if (!isInWorld()) {
        return Vec2(Object()->ToLocal({screenPoint, 0}));
    }
    const Ref<Camera> camera = Camera::Current();
    if (!camera) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const std::optional<float> distance = Plane{Object()->Position(), Object()->Forward()}.Raycast(ray);
    return distance ? std::optional(Vec2(Object()->ToLocal(ray.At(*distance)))) : std::nullopt;
}

std::optional<Vec2> RectTransform::ToScreen(Vec2 localPoint) const {
    const Vec3 world = Object()->ToWorld({localPoint, 0});
    if (!isInWorld()) {
        return Vec2(world);
    }
    const Ref<Camera> camera = Camera::Current();
    // Without a camera the zero vector stands in, and its depth fails the test below.
    const Vec3 seen = camera ? camera->WorldToScreen(world) : Vec3();
    return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

Rect RectTransform::parentArea() const {
    const ObjectRef parent = Object()->Parent();
    const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->Area() : Rect{};
}

Vec2 RectTransform::anchorPoint() const {
    const Rect parent = parentArea();
    // The pivot picks a point within the anchor box: for a parent from -100 to 100, anchors from 0
    // to 0.5 and a pivot of 0.5 give -100 + 200 * 0.25 = -50.
    return parent.Min + parent.Size() * (_anchors.Min + _anchors.Size() * _pivot);
}

bool RectTransform::isInWorld() const {
    const Ref<Canvas> canvas = Object()->GetInParents<Canvas>();
    return canvas && canvas->IsInWorld();
}

} // namespace Engine
