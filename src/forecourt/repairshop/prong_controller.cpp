/*
 * Moves a clamp by its world position while holding its local height, and passes on each overlap
 * with an object whose name contains the target fragment. The local position stored on creation
 * gives both that height and the place that Reset returns to.
 */
#include "forecourt/repairshop/prong_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Pellbrook::RepairShop {

void ProngController::OnCreate() {
    _startLocalPos = Object()->LocalPosition();
}

void ProngController::SetSelected() {
    _clipPlayer->Play(_openClip);
}

void ProngController::Reset() {
    _clipPlayer->Play(_closeClip);
    Object()->SetLocalPosition(_startLocalPos);
}

void ProngController::MoveTo(Vec3 position) {
    Object()->SetPosition(position);
    // The parent turns the world position into local x and z; only then can the start height
    // replace y.
    Vec3 local = Object()->LocalPosition();
    local.y = _startLocalPos.y;
    Object()->SetLocalPosition(local);
}

void ProngController::SetWinPosition(Vec3 position) {
    Object()->SetPosition(position);
    if (const Ref<Collider> collider = Object()->Get<Collider>()) {
        collider->SetEnabled(false);
    }
}

void ProngController::OnOverlapBegin(Ref<Collider> other) {
    const ObjectRef touched = other->Object();
    if (touched->Name.find(TargetNamePart) != std::string::npos) {
        OnProngEnter.Emit(touched);
    }
}

} // namespace Pellbrook::RepairShop
