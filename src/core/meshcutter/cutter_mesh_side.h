#pragma once

#include "core/meshcutter/cutter_mesh.h"

namespace Pellbrook::MeshCutter {

/// A vertex with its bones. Those of a mesh without bones are all zero.
struct Corner {
    Vertex Point;
    BoneWeights Bones{.Weights = {}};
};

/// The input's vertex at `index`. Raises when the mesh has no such vertex, or no bone weights for it.
Corner CornerOf(const CutterMesh& mesh, std::uint32_t index);

/// One growing side of a cut. Every triangle has three vertices of its own.
class CutterMeshSide {
public:
    /// The input, which must outlive this.
    void SetTargetMesh(const CutterMesh& mesh) { _target = &mesh; }

    bool IsEmpty() const { return _piece.Vertices.empty(); }
    void ClearAll();

    /// Begins a sub-mesh, and gives its number.
    std::size_t AddSubMesh();

    /// Copies a triangle of the input.
    void AddTriangle(std::uint32_t p1, std::uint32_t p2, std::uint32_t p3, std::size_t submesh);
    /// Adds a new triangle, wound to face along `faceNormal`.
    void AddTriangle(std::array<Corner, 3> corners, Vec3 faceNormal, std::size_t submesh);

    CutterMesh ToPiece() const;

private:
    void append(const std::array<Corner, 3>& corners, std::size_t submesh);

    const CutterMesh* _target = nullptr;
    CutterMesh _piece;
    std::vector<CutterMesh::IndexList> _subIndices;
};

} // namespace Pellbrook::MeshCutter
