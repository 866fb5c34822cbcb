#pragma once

#include "engine/math/rotation.h"

namespace Engine {

/// The angles of `rotation`, written so that they lie as near to `goal` as they can. Interpolating angle by angle
/// from there is the shortest way, and unlike a spherical interpolation it keeps a level horizon level.
Vec3 EulerNear(Quat rotation, Vec3 goal);

} // namespace Engine
