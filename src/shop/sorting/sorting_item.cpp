/*
 * Moves an item between rest, lift and drag. The local position and the material found at creation
 * are what ending a grab or a drag restores, so the resting place is relative to the parent the
 * item has at that moment.
 */
#include "shop/sorting/sorting_item.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Pellbrook::Sorting {

void SortingItem::OnCreate() {
    _originalLocalPosition = Object()->LocalPosition();
    _originalMaterial = _meshRenderer->GetMaterial();
}

void SortingItem::StartGrab() {
    // Adds to the present position, so each call must be matched by EndGrab: two in a row would
    // lift by 1 and not 0.5.
    Object()->SetLocalPosition(Object()->LocalPosition() + GrabOffset);
}

void SortingItem::EndGrab() {
    Object()->SetLocalPosition(_originalLocalPosition);
}

void SortingItem::Drag(Vec3 position) {
    Object()->SetPosition(position);
    Vec3 local = Object()->LocalPosition();
    // The world position sets all three axes; depth is then overwritten, so just x and y follow
    // the finger.
    local.z = GrabOffset.z;
    Object()->SetLocalPosition(local);
    if (_meshRenderer->GetMaterial() == _originalMaterial) {
        _meshRenderer->SetMaterial(_draggingMaterial);
    }
}

void SortingItem::EndDrag() {
    Object()->SetLocalPosition(_originalLocalPosition);
    _meshRenderer->SetMaterial(_originalMaterial);
}

float SortingItem::CollisionRadius() const {
    return _sphereCollider->Radius();
}

Vec3 SortingItem::CollisionCenter() const {
    return Object()->Position() + _sphereCollider->Center();
}

} // namespace Pellbrook::Sorting
