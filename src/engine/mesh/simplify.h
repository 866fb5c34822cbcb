#pragma once

#include "engine/mesh/mesh.h"

namespace Engine {

/// A plainer copy, for where the mesh is small on the screen. Each sub-mesh keeps about `share` of its triangles, or
/// more where taking them away would move the surface by more than `error` of the mesh's size. Only vertices of the
/// original are kept, with their colours, normals and coordinates, and the result is ordered for drawing.
Mesh Simplified(const Mesh& mesh, float share, float error);

/// A plainer copy that only casts shadows: vertices that share a position are made one, whatever colour, normal or
/// coordinates they carried, so that the corners and seams that those kept apart can go too. Each sub-mesh then loses
/// every triangle it can without moving its surface by more than `error` of the mesh's size.
Mesh SimplifiedCaster(const Mesh& mesh, float error);

} // namespace Engine
