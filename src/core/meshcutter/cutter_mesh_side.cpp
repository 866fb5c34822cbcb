/*
 * Gathers the triangles that fall on one side of a cut. SetTargetMesh must come first, since the
 * adding methods read the input through its pointer, and AddSubMesh must come before the first
 * triangle of that number. ToPiece then joins the vertices with the index lists.
 */
#include "core/meshcutter/cutter_mesh_side.h"

#include "core/meshcutter/cutter_plane.h"

namespace Pellbrook::MeshCutter {

Corner CornerOf(const CutterMesh& mesh, std::uint32_t index) {
    Corner corner{.Point = mesh.Vertices.at(index)};
    if (mesh.HasBoneWeight) {
        corner.Bones = mesh.BoneWeights.at(index);
    }
    return corner;
}

void CutterMeshSide::ClearAll() {
    _piece = {};
    _subIndices.clear();
}

std::size_t CutterMeshSide::AddSubMesh() {
    _subIndices.emplace_back();
    return _subIndices.size() - 1;
}

void CutterMeshSide::AddTriangle(std::uint32_t p1, std::uint32_t p2, std::uint32_t p3, std::size_t submesh) {
    append({CornerOf(*_target, p1), CornerOf(*_target, p2), CornerOf(*_target, p3)}, submesh);
}

void CutterMeshSide::AddTriangle(std::array<Corner, 3> corners, Vec3 faceNormal, std::size_t submesh) {
    const Vec3 first = corners[0].Point.Position;
    const Vec3 facing =
        glm::cross(Direction(corners[1].Point.Position - first), Direction(corners[2].Point.Position - first));
    // Swapping two corners reverses the winding and leaves their normals alone. A triangle without
    // area gives 0 and keeps its order.
    if (glm::dot(facing, faceNormal) < 0) {
        std::swap(corners[0], corners[2]);
    }
    append(corners, submesh);
}

CutterMesh CutterMeshSide::ToPiece() const {
    CutterMesh piece = _piece;
    piece.SetIndices(_subIndices);
    return piece;
}

void CutterMeshSide::append(const std::array<Corner, 3>& corners, std::size_t submesh) {
    for (const Corner& corner : corners) {
        // Indices simply count up, so the second triangle gets 3, 4 and 5 even where it touches
        // the first. This lets surface and cap differ in normal at one position.
        const auto index = static_cast<std::uint32_t>(_piece.Vertices.size());
        _subIndices.at(submesh).push_back(index);
        _piece.Triangles.push_back(index);
        _piece.Vertices.push_back(corner.Point);
        if (_target->HasBoneWeight) {
            _piece.BoneWeights.push_back(corner.Bones);
        }
    }
}

} // namespace Pellbrook::MeshCutter
