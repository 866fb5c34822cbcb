#include "shop/store/pos/target_seacher.h"

#include "engine/physics/physics.h"
#include "shop/store/pos/change_area.h"
#include "shop/store/pos/pos_pocket.h"

namespace Pellbrook::ConvenienceStore::Pos {
namespace {

/// The search box is much flatter and narrower than the bill, so that it finds what lies under the bill's middle.
const Vec3 SearchBoxShare = Vec3(0.5f * 0.45f * 0.1f);
/// Down, and a little forward.
const Vec3 SearchLean{0, 0, 0.4f};

} // namespace

void TargetSeacher::Search() {
    const ObjectRef self = Object();
    const Vec3 size = _boxCollider->Size();
    // The bill lies turned a quarter, so its length runs along the box's x.
    const Vec3 halfExtents = Vec3(size.z, size.y, size.x) * SearchBoxShare;
    const Ray down{self->Position(), SearchLean - self->Up()};
    if (const std::optional<RayHit> hit = Physics::BoxCast(down, halfExtents, self->Rotation())) {
        SearchPocket(hit->Collider);
        SearchChangeArea(hit->Collider);
    }
}

void TargetSeacher::SearchPocket(Ref<Collider> collider) {
    if (IsCollect || !IsPocket(Target)) {
        return;
    }
    if (const Ref<PosPocket> pocket = collider->Object()->Get<PosPocket>()) {
        TargetPos = pocket->_moneyPoint->Position();
        IsCollect = TargetOf(pocket->_kind) == Target;
    }
}

void TargetSeacher::SearchChangeArea(Ref<Collider> collider) {
    if (IsCollect || Target != PutTarget::ChangeArea) {
        return;
    }
    if (const Ref<ChangeArea> area = collider->Object()->Get<ChangeArea>()) {
        TargetPos = area->_changePoint->Position();
        IsCollect = true;
    }
}

} // namespace Pellbrook::ConvenienceStore::Pos
