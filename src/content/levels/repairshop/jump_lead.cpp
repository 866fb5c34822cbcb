#include "content/levels/repairshop/jump_lead.h"

#include "content/models/vehicles/finishes.h"
#include "engine/mesh/kit.h"
#include "engine/scene/scene_object.h"

namespace Pellbrook::Content {
namespace {

constexpr float CableRadius = 0.011f;
/// How far the middle of the cable hangs below the straight line, for each metre between its ends.
constexpr float SagPerMetre = 0.22f;
constexpr float LeastMove = 0.001f;

} // namespace

void JumpLead::OnLateUpdate() {
    const Vec3 anchor = _anchor->Position();
    const Vec3 tail = _clampTail->Position();
    if (_isBuilt && glm::distance(anchor, _lastAnchor) < LeastMove && glm::distance(tail, _lastTail) < LeastMove) {
        return;
    }
    _isBuilt = true;
    _lastAnchor = anchor;
    _lastTail = tail;

    // Built in the renderer's space, which stays put while the clamp moves.
    const ObjectRef place = _renderer->Object();
    const Vec3 from = place->ToLocal(anchor);
    const Vec3 to = place->ToLocal(tail);
    const float sag = glm::distance(from, to) * SagPerMetre;
    const Vec3 middle = (from + to) / 2.0f - Vec3(0, sag, 0);
    Model cable;
    cable
        .Add(Tube(Spline({from, Lerp(from, middle, 0.5f) - Vec3(0, sag * 0.3f, 0), middle,
                          Lerp(middle, to, 0.5f) - Vec3(0, sag * 0.3f, 0), to}),
                  CableRadius))
        .Painted(Vehicles::Finishes::Upholstery(_color));
    _renderer->SetMesh(Share(cable.Build(0.8f)));
}

} // namespace Pellbrook::Content
