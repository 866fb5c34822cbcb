#pragma once

#include "engine/mesh/mesh.h"

namespace Engine {

/// The renderer culls each sub-mesh in runs of this many triangles, taken in the order of its indices.
inline constexpr std::size_t RunTriangles = 128;

/// Whether the indices make whole triangles of the mesh's own vertices.
bool IsWellFormed(const Mesh& mesh);

/// The same triangles, ordered so that the vertex shader sees each vertex as few times as possible: within every run
/// of `RunTriangles` triangles for the vertex cache, and the vertices by their first use. A triangle never leaves its
/// run, so runs stay as tight in space as they were built. Vertices that no triangle uses are dropped; a mesh that is
/// not well formed is left as it is.
Mesh OrderedForDrawing(Mesh mesh);

} // namespace Engine
