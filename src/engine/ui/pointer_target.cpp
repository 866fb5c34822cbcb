/*
 * Finds what lies under a screen point and who should hear of it. The first canvas with a catching
 * rectangle ends the search, so colliders are tried only when no canvas catches. From the hit, the
 * search climbs through the parents to a live handler.
 */
#include "engine/ui/pointer_target.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {

namespace {

bool hasLiveHandler(const SceneObject& object) {
    // Most rectangles have no handler at all, which the first look tells without copying the list of components.
    const Ref<PointerHandler> first = object.Get<PointerHandler>();
    if (!first || first.As<Component>()->IsLive()) {
        return static_cast<bool>(first);
    }
    // The first handler is not live, but another on the same object may be.
    return std::ranges::any_of(object.Components(), [](const Ref<Component>& component) {
        return component->IsLive() && ComponentAs<PointerHandler>(component.Get());
    });
}

// A `HitArea` decides alone: enabled, it catches without any handler, and disabled, it keeps the
// rectangle from catching even with a live one.
bool catches(const RectTransform& rect, Vec2 screenPoint) {
    const Ref<HitArea> hitArea = rect.Object()->Get<HitArea>();
    if (hitArea ? !hitArea->IsEnabled() : !hasLiveHandler(*rect.Object())) {
        return false;
    }
    const std::optional<Vec2> point = rect.FromScreen(screenPoint);
    return point && (hitArea ? hitArea->Covers(rect.Area(), *point) : rect.Area().Contains(*point));
}

ObjectRef topRectangle(const Canvas& canvas, Vec2 screenPoint) {
    const RectTransform* top =
        TopCatchingRectangle(canvas, [screenPoint](const RectTransform& rect) { return catches(rect, screenPoint); });
    return top ? top->Object() : nullptr;
}

ObjectRef nearestCollider(const Camera& camera, Vec2 screenPoint) {
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screenPoint));
    return hit ? hit->Object : nullptr;
}

PointerTarget targetOn(ObjectRef hit, Ref<Camera> camera) {
    ObjectRef receiver = hit;
    // A canvas with a live handler can still receive, as that is tested before the climb stops.
    // The receiver may end up as none while the hit stays, so such a touch is still caught.
    while (receiver && !hasLiveHandler(*receiver)) {
        // A canvas stands on its own: what it catches does not reach the objects that carry it.
        receiver = receiver->Get<Canvas>() ? nullptr : receiver->Parent();
    }
    return {hit, receiver, camera};
}

} // namespace

PointerTarget PointerTarget::At(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Current();
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        if (const ObjectRef hit = topRectangle(*canvas, screenPoint)) {
            return targetOn(hit, canvas->IsInWorld() ? camera : nullptr);
        }
    }
    // Without a camera there is no ray to cast, so the target is empty.
    return camera ? targetOn(nearestCollider(*camera, screenPoint), camera) : PointerTarget{};
}

} // namespace Engine
