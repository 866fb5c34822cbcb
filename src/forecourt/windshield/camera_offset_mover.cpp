/*
 * Each frame sets the object's local position from the target's distance to the reference point,
 * scaled per axis.
 */
#include "forecourt/windshield/camera_offset_mover.h"

#include "engine/tween/tween.h"

namespace Pellbrook::CarWindshieldClean {

void CameraOffsetMover::Activate(ObjectRef target) {
    _target = target;
    _tokenSource = CancellationSource();
    Run(_tokenSource.Token()).Forget();
}

void CameraOffsetMover::Deactivate() {
    // The loop must end first, or it would overwrite the position that the tween sets.
    _tokenSource.Cancel();
    Tween::LocalMove(Object(), _initLocalPos, ReturnSeconds);
}

Task<> CameraOffsetMover::Run(CancellationToken token) {
    while (!token.IsCancelled()) {
        const Vec3 displacement = _target->Position() - _referencePoint->Position();
        // With a ratio of 0.1, a target 0.5 across shifts the view by 0.05.
        Object()->SetLocalPosition({displacement.x * _moveRatio.x, displacement.y * _moveRatio.y, 0});
        co_await NextFrame(token);
    }
}

} // namespace Pellbrook::CarWindshieldClean
