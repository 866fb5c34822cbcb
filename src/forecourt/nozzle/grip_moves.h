#pragma once

#include "core/game.h"

namespace Pellbrook::Nozzle {

/// The moves that the nozzle's grip makes by itself, each in a form for cars and one for motorcycles. They are measured
/// from the pose that the grip has when this is made, and it must outlive them. Points are in the world.
class GripMoves {
public:
    GripMoves(ObjectRef grip, bool isMotorcycle);

    /// To the play point beside `reference`.
    Task<> Approach(ObjectRef reference) const;

    /// The two halves of a bump.
    Task<> Strike(Vec3 mark) const;
    Task<> Return() const;

    /// The two halves of the insertion.
    Task<> LineUp(Vec3 port) const;
    Task<> PushIn(Vec3 port) const;

private:
    /// The start's angles with the spout dipped by so many degrees.
    Vec3 dipped(float degrees) const;
    /// That share of the way from the start to `point`, for each axis.
    Vec3 towards(Vec3 point, Vec3 shares) const;

    ObjectRef _grip;
    bool _isMotorcycle;
    Vec3 _start;
    Vec3 _startAngles;
};

} // namespace Pellbrook::Nozzle
