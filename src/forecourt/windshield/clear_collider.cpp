/*
 * Counts removed markers: the parent hands each marker a callback when it is created, and a marker
 * calls it once before it is destroyed.
 */
#include "forecourt/windshield/clear_collider.h"

namespace Pellbrook::CarWindshieldClean {

void ClearCollider::DeleteCollider() {
    if (_isDeleted) {
        return;
    }
    _isDeleted = true;
    if (!_deleteCallback) {
        Raise("The dirt marker {} lies under no marker parent", Object()->Name);
    }
    _deleteCallback();
    Object()->Destroy();
}

float ClearColliderParent::ClearRatio() const {
    // Converted before dividing, because whole-number division would give 0 until the last marker
    // went; 3 of 4 gives 0.75.
    return static_cast<float>(_deleteColliderCount) / static_cast<float>(_initialColliderCount);
}

void ClearColliderParent::OnCreate() {
    const std::vector<Ref<ClearCollider>> markers = Object()->GetAllInChildren<ClearCollider>();
    _initialColliderCount = static_cast<int>(markers.size());
    for (const Ref<ClearCollider>& marker : markers) {
        marker->SetDeleteCallback([this] { NotifyDeleteCollider(); });
    }
}

} // namespace Pellbrook::CarWindshieldClean
