/*
 * Places a dragged bill under the pointer, and builds the two-part flight that takes a released
 * one to its pocket.
 */
#include "shop/prepaid/bill_motion.h"

#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace Pellbrook::Prepaid {
namespace {

constexpr float SlideSeconds = 0.25f;
constexpr float LowerSeconds = 0.2f;

} // namespace

void FollowPointer(ObjectRef bill, Ref<Camera> camera, float dragHeight) {
    const Ray ray = camera->ScreenPointToRay(Pointer::Position());
    const Vec3 forward = camera->Object()->Forward();
    // Without a limit, a finger near the horizon would push the bill farther off at every step.
    const float depth = std::min(glm::dot(bill->Position() - ray.Origin, forward), DropSearchReach);
    // Depth is measured along the camera's forward axis, so it is divided by the ray's share of
    // that axis: depth 2 at a share of 0.8 lies 2.5 along the ray.
    bill->SetPosition(ray.At(depth / glm::dot(ray.Direction, forward)));

    const Vec3 local = bill->LocalPosition();
    bill->SetLocalPosition({local.x, dragHeight, local.z});
}

Tween FlyToPocket(ObjectRef bill, Vec3 pocketPosition) {
    // Keeping the bill's own height makes the slide level; only the second part goes down.
    const Vec3 overPocket{pocketPosition.x, bill->Position().y, pocketPosition.z};
    return Sequence(bill)
        .Append(Tween::Move(bill, overPocket, SlideSeconds).Eased(Ease::Linear))
        .Append(Tween::MoveY(bill, pocketPosition.y, LowerSeconds).Eased(Ease::Linear));
}

} // namespace Pellbrook::Prepaid
