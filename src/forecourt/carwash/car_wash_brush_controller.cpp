/*
 * Drives the wash brush one step at a time: the finger moves it, marks are revealed and foam is
 * laid, and last of all its height is corrected. The physics rays tell surfaces apart by object
 * name and by the car's tag, so renaming those objects in the scene breaks the match. The sponge's
 * spin is a tween that runs apart from this loop.
 */
#include "forecourt/carwash/car_wash_brush_controller.h"

#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "services/device/haptics.h"

namespace Pellbrook::CarWash {
namespace {

constexpr float TouchReach = 1000;
/// The height ray starts this far above the brush and reaches twice as far down.
constexpr float HeightRayRise = 10;
constexpr int FirstStampCount = 20;

} // namespace

bool IsCarBody(const ObjectRef& object) {
    return object->Tag == "Car";
}

// The copy is placed and attached before it is switched on, so it first appears in its final spot;
// as a child of `onto` it then rides along with the car.
void LayMark(const ObjectRef& mark, Vec3 point, const ObjectRef& onto) {
    const ObjectRef copy = mark->Copy(mark->Parent());
    copy->SetPosition(point);
    copy->SetParent(onto);
    copy->SetActive(true);
}

Task<> CarWashBrushController::RunAsync(ObjectTemplate /*stencil*/, CancellationToken ct) {
    spin();
    Vec3 lastTouch{};
    int stampCounter = FirstStampCount;
    while (!ct.IsCancelled()) {
        if (Pointer::WentDown()) {
            // Zero stands for "no touch yet", so a new press does not measure its movement from
            // where the last one ended.
            lastTouch = {};
        }
        if (Pointer::IsHeld()) {
            follow(lastTouch);
        }
        revealFrontMarks();
        // The counter starts at 20, so with a `_frameCount` of 6 the first stamp falls at 24, on
        // the fifth step, and then on every sixth.
        if (stampCounter % _frameCount == 0) {
            stamp();
        }
        ++stampCounter;
        // Comes last, so that whatever the finger did, the step ends with the brush at a permitted
        // height.
        keepAboveCar();
        co_await NextStep(ct);
    }
}

void CarWashBrushController::StopParticles() {
    _bubbleParticles->Stop();
}

void CarWashBrushController::spin() {
    const Vec3 angles = _rotatingSponge->LocalEuler();
    // A turn of 360 degrees ends in the pose it began in, so it must go the full way; the shortest
    // way would be no turn.
    Tween::LocalEuler(_rotatingSponge, angles + Vec3(0, 0, 360), SpinSeconds, Turn::FullWay)
        .Eased(Ease::Linear)
        .Loops(Tween::Forever);
}

void CarWashBrushController::follow(Vec3& lastTouch) const {
    const Ray ray = _mainCamera->ScreenPointToRay(Pointer::Position());
    for (const RayHit& hit : Physics::RaycastAll(ray, TouchReach)) {
        if (hit.Object->Name != "TouchCollider") {
            continue;
        }
        if (lastTouch == Vec3(0)) {
            lastTouch = hit.Point;
        }
        const ObjectRef brush = Object();
        // Only the change in height is applied: a touch going from 1.2 to 1.5 lifts the brush by
        // 0.3. The first hit of a press has just been stored as `lastTouch`, so it moves nothing.
        brush->SetPosition(brush->Position() + Vec3(0, hit.Point.y - lastTouch.y, 0));
        lastTouch = hit.Point;
    }
}

void CarWashBrushController::revealFrontMarks() const {
    for (const RayHit& hit :
         Physics::RaycastAll({_frontEmitter->Position(), _frontEmitter->Forward()}, _raycastLength)) {
        if (hit.Object->Name == "FrontStencil") {
            if (const Ref<MeshRenderer> look = hit.Object->Get<MeshRenderer>()) {
                look->SetEnabled(true);
            }
            // With its collider off, a revealed mark is not met by later rays.
            hit.Collider->SetEnabled(false);
        }
    }
}

void CarWashBrushController::stamp() const {
    bool hasLaid = false;
    for (const ObjectRef& emitter : _emitters) {
        for (const RayHit& hit : Physics::RaycastAll({emitter->Position(), emitter->Forward()}, _raycastLength)) {
            if (IsCarBody(hit.Object)) {
                LayMark(_stencilprefabSmall, hit.Point + Vec3(0, StampLift, 0), hit.Object);
                hasLaid = true;
            }
        }
    }
    // One pulse per stamp, however many marks were laid.
    if (hasLaid) {
        Haptics::Play(HapticPattern::Selection);
    }
}

void CarWashBrushController::keepAboveCar() const {
    const ObjectRef brush = Object();
    const Vec3 position = brush->Position();
    float height = position.y;
    // Starting above the brush lets the ray meet a roof that the brush has sunk into.
    const Ray down{position + Vec3(0, HeightRayRise, 0), -Axis::Up};
    for (const RayHit& hit : Physics::RaycastAll(down, 2 * HeightRayRise, LayerMask::Only(HeightLayer))) {
        if (IsCarBody(hit.Object) || hit.Object->Name == "GroundCollider") {
            height = std::max(height, hit.Point.y);
        }
    }
    // Hits can only raise the brush: at 1.0 over a roof at 1.4 it goes to 1.4, and over one at 3.2
    // it stops at 3. With no hit it keeps its height, up to that limit.
    brush->SetPosition({position.x, std::min(height, MaxHeight), position.z});
}

} // namespace Pellbrook::CarWash
