#pragma once

#include "core/game.h"

namespace Engine {
class Material;
class MeshRenderer;
class SphereCollider;
} // namespace Engine

namespace Pellbrook::Sorting {

struct SortingItemFields {
    enum class ItemType { A, B, C };

    ItemType _type = ItemType::A;
    /// The item's size for drag tests.
    Ref<SphereCollider> _sphereCollider;
    Ref<MeshRenderer> _meshRenderer;
    /// The look while dragged.
    std::shared_ptr<Material> _draggingMaterial;
};

/// One article on a shelf board. It stands at its position's origin, and lifts towards the camera (local -Z) when
/// held.
class SortingItem : public Authored<SortingItemFields> {
public:
    using ItemType = SortingItemFields::ItemType;

    static constexpr float GrabDistance = 0.5f;
    static constexpr Vec3 GrabOffset{0, 0, -GrabDistance};

    ItemType Type() const { return _type; }

    void StartGrab();
    void EndGrab();
    /// To a world position, then pinned at the lift's depth, in the dragging look.
    void Drag(Vec3 position);
    void EndDrag();

    float CollisionRadius() const;
    Vec3 CollisionCenter() const;

private:
    void OnCreate() override;

    Vec3 _originalLocalPosition{0};
    std::shared_ptr<Material> _originalMaterial;
};

} // namespace Pellbrook::Sorting
