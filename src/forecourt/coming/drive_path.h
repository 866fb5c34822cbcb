#pragma once

#include "core/game.h"

namespace Pellbrook::Coming {

/// A waypoint, at its object's position.
class DriveNode : public Component {
public:
    Vec3 Position() const { return Object()->Position(); }
};

struct DrivePathFields {
    std::vector<Ref<DriveNode>> _nodes;
};

/// The way of a `CustomersCar`: its starting point, its stop at the pump, and at least one node of the way out.
class DrivePath : public Authored<DrivePathFields> {
public:
    static constexpr std::size_t StartNode = 0;
    static constexpr std::size_t StopNode = 1;
    static constexpr std::size_t FirstNodeOut = 2;

    const std::vector<Ref<DriveNode>>& Nodes() const { return _nodes; }
};

} // namespace Pellbrook::Coming
