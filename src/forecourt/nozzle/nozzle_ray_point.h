#pragma once

#include "core/game.h"

namespace Pellbrook::Nozzle {

struct NozzleRayPointFields {
    ObjectRef _point;
};

/// The nozzle's tip, from which the aim ray starts.
class NozzleRayPoint : public Authored<NozzleRayPointFields> {
public:
    /// The spout points along the grip's +X.
    static inline const Vec3 AimAngles{0, 90, 0};

    ObjectRef Point() const { return _point; }

private:
    void OnCreate() override { _point->SetLocalEuler(AimAngles); }
};

} // namespace Pellbrook::Nozzle
