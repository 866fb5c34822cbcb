#pragma once

#include "core/game.h"

namespace Pellbrook::CarWindshieldClean {

struct CameraOffsetMoverFields {
    /// What the target's displacement is measured from.
    ObjectRef _referencePoint;
    /// The share of that displacement that the view follows, across and up.
    Vec2 _moveRatio{};
};

/// Shifts the view after the nozzle, so that the part of the glass being washed drifts towards the middle.
class CameraOffsetMover : public Authored<CameraOffsetMoverFields> {
public:
    static constexpr float ReturnSeconds = 1;

    void Activate(ObjectRef target);
    /// Glides back to where it stood when it was made.
    void Deactivate();

private:
    void OnCreate() override { _initLocalPos = Object()->LocalPosition(); }
    Task<> Run(CancellationToken token);

    Vec3 _initLocalPos{};
    ObjectRef _target;
    CancellationSource _tokenSource;
};

} // namespace Pellbrook::CarWindshieldClean
