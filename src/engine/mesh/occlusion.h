#pragma once

#include "engine/mesh/mesh.h"

namespace Engine {

/// Darkens the vertices that lie in nooks, towards their own hue. Occluders count up to nine cells away:
/// a cell of 0.016 suits a figure and 0.11 a tree.
Mesh BakeOcclusion(Mesh mesh, float cellSize, float strength = 1);

} // namespace Engine
