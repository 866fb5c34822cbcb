#pragma once

#include "core/game.h"

namespace Pellbrook::Nozzle {
class NozzleConstraint;
}

namespace Pellbrook::Content {

/// Where the grip is, in the world, while the nozzle hangs on the pump.
Vec3 HolsteredGripPosition();
Quat HolsteredGripRotation();

struct PumpNozzleParts {
    /// Upright, the spout points along its +X.
    Builder Grip;
    /// Below the grip: what is seen of the nozzle, at rest on the grip's origin.
    ObjectRef Body;
    Builder Tip;
    Ref<Nozzle::NozzleConstraint> Constraint;
};

/// Adds the nozzle of the station's pump, hanging in its holster, with a hose that follows it wherever the grip goes.
/// While it shows, the pump's own is gone.
PumpNozzleParts PumpNozzle(Builder parent);

/// Models what `PumpNozzle` shows. It touches no scene, and may run on a worker thread.
void ReadyPumpNozzle();

} // namespace Pellbrook::Content
