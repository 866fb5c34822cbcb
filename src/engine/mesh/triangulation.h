#pragma once

#include "engine/mesh/shape.h"

namespace Engine {

/// Cuts a simple polygon with holes into triangles that run from +X towards +Y. Any winding is accepted.
/// The indices count through the polygon's points and then through those of each hole.
std::vector<std::uint32_t> Triangulate(const Outline& polygon, const std::vector<Outline>& holes = {});

} // namespace Engine
