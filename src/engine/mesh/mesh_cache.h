#pragma once

#include "engine/mesh/mesh.h"

#include <functional>
#include <string_view>

namespace Engine {

/// The mesh known by `key`, which `build` makes the first time it is asked for. Meshes never change, so they are kept
/// for the whole process: the key must name everything the mesh depends on, and come from a bounded set.
MeshPtr CachedMesh(std::string_view key, const std::function<Mesh()>& build);

} // namespace Engine
