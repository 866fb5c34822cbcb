#pragma once

#include "shop/store/pos/drag_listeners.h"
#include "shop/store/pos/money_kind.h"

namespace Engine {
class BoxCollider;
class Collider;
} // namespace Engine

namespace Pellbrook::ConvenienceStore::Pos {

struct TargetSeacherFields {
    /// Its size scales the box that looks under the bill.
    Ref<BoxCollider> _boxCollider;
};

/// Looks under a dragged bill for the one place where it may be dropped.
class TargetSeacher : public Authored<TargetSeacherFields> {
public:
    Ref<IDragSupporter> Supporter;
    PutTarget Target = PutTarget::ChangeArea;
    /// The bill has touched its target. It stays so.
    bool IsCollect = false;
    /// The last drop point found under the bill, also of a pocket of another kind.
    std::optional<Vec3> TargetPos;

    /// Casts a flat box down from the bill.
    void Search();
    void SearchPocket(Ref<Collider> collider);
    void SearchChangeArea(Ref<Collider> collider);
};

} // namespace Pellbrook::ConvenienceStore::Pos
