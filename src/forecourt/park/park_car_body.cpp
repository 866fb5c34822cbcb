/*
 * Reacts to what a car's trigger touches: the ground is ignored, a dollar is picked up, and
 * anything else is a crash. A crash turns the kinematic trigger into a solid body that physics can
 * throw, and Restore turns it back.
 */
#include "forecourt/park/park_car_body.h"

#include "core/actors/emotion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "forecourt/park/park_car.h"
#include "forecourt/park/park_game_controller.h"
#include "services/device/haptics.h"

namespace Pellbrook::Park {
namespace {

const std::string DollarTag = "Dollar";

} // namespace

void ParkCarBody::OnFirstFrame() {
    _rb = Object()->Get<RigidBody>();
    _collider = Object()->GetInChildren<Collider>();
    for (const Ref<MeshCollider>& shell : Object()->GetAllInChildren<MeshCollider>()) {
        shell->SetEnabled(false);
    }
}

void ParkCarBody::Restore() {
    // The body is looked up on the first frame, and a reset that comes earlier has nothing to
    // undo.
    if (!_rb) {
        return;
    }
    _rb->SetKinematic(true);
    _collider->SetTrigger(true);
}

void ParkCarBody::OnOverlapBegin(Ref<Collider> other) {
    const ObjectRef object = other->Object();
    if (object->Layer == GroundLayer) {
        return;
    }
    if (object->Tag == DollarTag) {
        pickUp(object);
    } else {
        crashInto(other);
    }
}

void ParkCarBody::pickUp(ObjectRef dollar) {
    dollar->SetActive(false);
    // The star appears over the car's start mark, not where the dollar was.
    _emotion->SetScreenPoint(_parkCar->PGC->GetMainCamera(), _parkCar->StartPos());
    _emotion->Play(EmotionType::Star);
}

void ParkCarBody::crashInto(const Ref<Collider>& other) {
    _parkCar->Crash();
    // A kinematic body ignores forces, so this has to come before the push.
    _rb->SetKinematic(false);
    Object()->GetInChildren<Collider>()->SetTrigger(false);
    // Halfway between the two objects' positions: 0 and 4 give 2. An upward push away from the
    // centre of mass also tips the car.
    const Vec3 between = (Object()->Position() + other->Object()->Position()) / 2.0f;
    _rb->AddForceAt(Axis::Up * CrashForce, between);
    const ObjectRef effect = _hitEfx.Instantiate(_parkCar->PGC->Object());
    effect->SetPosition(between);
    effect->SetRotation({});
    Haptics::Play(HapticPattern::MediumImpact);
}

} // namespace Pellbrook::Park
