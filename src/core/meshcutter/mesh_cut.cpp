/*
 * Sorts triangles to the left or right of the blade and splits those that straddle it. Cut walks
 * the sub-meshes, copying whole triangles to their side and sending mixed ones to CutFace, which
 * also records where the blade crosses their edges. Once all sub-meshes are done, Capping turns
 * those crossings into caps. MeshCutData carries the two sides and the crossings between these
 * steps and refers to the input, which must outlive it.
 */
#include "core/meshcutter/mesh_cut.h"

namespace Pellbrook::MeshCutter {
namespace {

/// The corners of a cut triangle on one side. A single one stands in both slots.
struct SideCorners {
    std::array<Corner, 2> Slots;
    bool IsEmpty = true;

    // The first corner fills both slots and a second one overwrites the last: A alone gives {A,
    // A}, A and then B give {A, B}.
    void Add(const Corner& corner) {
        if (std::exchange(IsEmpty, false)) {
            Slots[0] = corner;
        }
        Slots[1] = corner;
    }
};

/// Where the blade crosses an edge. The crossing moves with the bones of the left end.
Corner crossing(const Corner& left, const Corner& right, const CutterPlane& blade) {
    const Vertex& from = left.Point;
    const Vertex& to = right.Point;
    const Vec3 edge = to.Position - from.Position;
    // Raycast gives a distance from the left end, which the edge's length turns into a share. With
    // the left end 1 above the blade and the right end 3 below, on a perpendicular edge, t is 1 /
    // 4 = 0.25.
    const float t = Clamp01(blade.Raycast({from.Position, Direction(edge)}) / glm::length(edge));

    Corner corner{{.Position = Lerp(from.Position, to.Position, t),
                   .Normal = Lerp(from.Normal, to.Normal, t),
                   .Uv = Lerp(from.Uv, to.Uv, t),
                   .Tint = Lerp(from.Tint, to.Tint, t),
                   .Gloss = Lerp(from.Gloss, to.Gloss, t),
                   .SelfLight = Lerp(from.SelfLight, to.SelfLight, t)},
                  left.Bones};
    for (std::size_t slot = 0; slot < corner.Bones.Weights.size(); ++slot) {
        corner.Bones.Weights[slot] = Lerp(left.Bones.Weights[slot], right.Bones.Weights[slot], t);
    }
    return corner;
}

void sortTriangles(std::size_t submesh, MeshCutData& data) {
    const CutterMesh::IndexList& list = data.VictimMesh.GetIndices(submesh);
    const auto isLeft = [&](std::uint32_t index) {
        return data.Blade.GetSide(data.VictimMesh.Vertices.at(index).Position);
    };
    for (std::size_t first = 0; first < list.size(); first += 3) {
        const std::array indices{list.at(first), list.at(first + 1), list.at(first + 2)};
        const std::array sides{isLeft(indices[0]), isLeft(indices[1]), isLeft(indices[2])};
        if (sides[0] == sides[1] && sides[1] == sides[2]) {
            (sides[0] ? data.LeftSide : data.RightSide).AddTriangle(indices[0], indices[1], indices[2], submesh);
        } else {
            MeshCut::CutFace(submesh, sides, indices, data);
        }
    }
}

} // namespace

MeshCutData::MeshCutData(const CutterMesh& victim, const CutterPlane& blade) : VictimMesh(victim), Blade(blade) {
    LeftSide.SetTargetMesh(victim);
    RightSide.SetTargetMesh(victim);
}

std::optional<MeshCut::Pieces> MeshCut::Cut(const CutterMesh& victim, const CutterPlane& blade) {
    MeshCutData data(victim, blade);
    for (std::size_t submesh = 0; submesh < victim.SubMeshCount(); ++submesh) {
        // Both sides begin each sub-mesh, even if one gets no triangle of it, so that its number
        // stays the same as in the input.
        data.LeftSide.AddSubMesh();
        data.RightSide.AddSubMesh();
        sortTriangles(submesh, data);
    }
    // This must come before capping, which adds triangles to both sides.
    if (data.LeftSide.IsEmpty() || data.RightSide.IsEmpty()) {
        return std::nullopt;
    }
    data.LeftSide.AddSubMesh();
    data.CapSubMesh = data.RightSide.AddSubMesh();
    Capping(data);
    return Pieces{data.LeftSide.ToPiece(), data.RightSide.ToPiece()};
}

void MeshCut::CutFace(std::size_t submesh, std::array<bool, 3> sides, std::array<std::uint32_t, 3> indices,
                      MeshCutData& data) {
    SideCorners left;
    SideCorners right;
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        (sides[corner] ? left : right).Add(CornerOf(data.VictimMesh, indices[corner]));
    }
    // Equal slots are paired. With A on the left and B and C on the right, the slots are {A, A}
    // and {B, C}, so `first` lies on AB and `second` on AC.
    const Corner first = crossing(left.Slots[0], right.Slots[0], data.Blade);
    const Corner second = crossing(left.Slots[1], right.Slots[1], data.Blade);
    data.NewVertices.insert(data.NewVertices.end(), {first, second});

    // The slots do not keep the triangle's winding, so AddTriangle restores it from the normal at
    // a crossing. A side with a lone corner gets one real triangle and one without area, since
    // own[0] and own[1] are the same.
    const auto addQuad = [&](CutterMeshSide& side, const std::array<Corner, 2>& own) {
        side.AddTriangle({own[0], first, second}, first.Point.Normal, submesh);
        side.AddTriangle({own[0], own[1], second}, second.Point.Normal, submesh);
    };
    addQuad(data.LeftSide, left.Slots);
    addQuad(data.RightSide, right.Slots);
}

} // namespace Pellbrook::MeshCutter
