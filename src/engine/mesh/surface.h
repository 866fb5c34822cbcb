#pragma once

#include "engine/mesh/shape.h"

namespace Engine {

/// Joins `rows` rows of `columns` vertices each, the first at index `first`, with triangles.
/// They face along cross(along a row, from row to row).
void StitchRows(Mesh& mesh, std::size_t first, std::size_t rows, std::size_t columns, bool closedRows);

/// Drops the triangles that have no area, such as those at the pole of a sphere.
void DropSlivers(Mesh& mesh);

/// Turns every triangle and normal round.
void FlipFaces(Mesh& mesh);

/// Drops slivers, and winds every other triangle to face the way that its vertices' normals point.
void WindToNormals(Mesh& mesh);

/// A hand-made mesh as a shape to be painted, wound to its normals and the same at every detail.
Shape FixedShape(Mesh mesh);

/// The volume inside a closed mesh; negative when it faces inwards.
float SignedVolume(const Mesh& mesh);

/// Gives the mesh normals: smooth where faces that share a vertex meet at less than the crease angle, sharp elsewhere.
Mesh SmoothNormals(Mesh mesh, float creaseDegrees);

/// Adds `source`, moved by `matrix`, to the last sub-mesh of `target`. A mirroring matrix keeps the faces outward.
void Append(Mesh& target, const Mesh& source, const Mat4& matrix = Mat4(1));

/// One mesh with a sub-mesh for each of `parts`, in order.
Mesh JoinSubMeshes(std::initializer_list<Mesh> parts);

} // namespace Engine
