/*
 * Turns the sponge on each update and, on every eighth one, casts rays from the emitters to lay
 * marks on the car bodies they hit. The trigger callback then reveals what the brush touches: a
 * mark through its renderer, a mark's parent by switching on its first child. Either one loses its
 * collider on that touch, so it does not answer a second time.
 */
#include "forecourt/carwash/car_wash_vertical_brush_controller.h"

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/carwash/car_wash_brush_controller.h"

namespace Pellbrook::CarWash {

void CarWashVerticalBrushController::OnUpdate() {
    _rotatingSponge->SetLocalRotation(_rotatingSponge->LocalRotation() * FromEuler(_rotateSpeed * Time::Delta()));
    // The counter starts at 0, so the first update stamps at once, then the ninth and the
    // seventeenth.
    if (_counter % FramesBetweenStamps == 0) {
        stamp();
    }
    ++_counter;
}

void CarWashVerticalBrushController::stamp() const {
    for (const ObjectRef& emitter : _cleanEmitters) {
        for (const RayHit& hit : Physics::RaycastAll({emitter->Position(), emitter->Forward()}, Reach)) {
            if (IsCarBody(hit.Object)) {
                LayMark(_verticalStencilPrefab, hit.Point, hit.Object);
            }
        }
    }
}

void CarWashVerticalBrushController::OnOverlapBegin(Ref<Collider> other) {
    const ObjectRef mark = other->Object();
    if (mark->Name == "VerticalStencil") {
        if (const Ref<MeshRenderer> look = mark->Get<MeshRenderer>()) {
            look->SetEnabled(true);
        }
        other->SetEnabled(false);
    } else if (mark->Name == "VerticalStencilParent") {
        other->SetEnabled(false);
        if (!mark->Children().empty()) {
            mark->Children().front()->SetActive(true);
        }
    }
}

} // namespace Pellbrook::CarWash
