/*
 * While the pointer is held, a short sphere is swept ahead of the object every frame and its hits
 * are sorted: panes are painted, marker colliders removed and, when no splash prefab is set,
 * bubbles destroyed. A splash follows only if a pane was hit and nothing else was.
 */
#include "forecourt/windshield/shower_raycaster.h"

#include "engine/input/pointer.h"
#include "forecourt/windshield/clear_collider.h"
#include "forecourt/windshield/paint_parent.h"
#include "forecourt/windshield/window_painter.h"

namespace Pellbrook::CarWindshieldClean {

void ShowerRaycaster::OnUpdate() {
    if (Pointer::IsHeld()) {
        Cast();
    }
}

void ShowerRaycaster::Cast() {
    const Ray ray{Object()->Position(), Object()->Forward()};
    const std::span<RayHit> hits = Physics::SphereCastInto(_hitList, ray, Radius, Reach);
    std::optional<Vec3> paintedAt;
    bool hitOther = false;
    for (const RayHit& hit : hits) {
        if (const Ref<PaintParent> pane = hit.Object->Get<PaintParent>()) {
            _windowPainter->Paint(pane->Canvas, hit.Point);
            if (_paintWithChild && pane->ChildCanvas()) {
                _windowPainter->Paint(pane->ChildCanvas(), hit.Point + pane->Offset);
            }
            paintedAt = hit.Point;
            continue;
        }
        if (const Ref<ClearCollider> marker = hit.Object->Get<ClearCollider>()) {
            marker->DeleteCollider();
        } else if (!EnableSubemit() && hit.Object->Name.find(BubbleName) != std::string::npos) {
            hit.Object->Destroy();
        }
        // Whatever is not a pane counts here, even an object left untouched, so a bubble in the
        // jet holds back the splash.
        hitOther = true;
    }
    // One splash is made per cast, at the last pane in hit order.
    if (paintedAt && !hitOther && EnableSubemit()) {
        const ObjectRef splash = _subemitterPrefab.Instantiate(_subemitterParent);
        splash->SetPosition(*paintedAt);
        splash->SetRotation({});
    }
}

} // namespace Pellbrook::CarWindshieldClean
