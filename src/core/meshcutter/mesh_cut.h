#pragma once

#include "core/meshcutter/cutter_mesh_side.h"
#include "core/meshcutter/cutter_plane.h"

namespace Pellbrook::MeshCutter {

/// The state of one cut.
struct MeshCutData {
    MeshCutData(const CutterMesh& victim, const CutterPlane& blade);

    const CutterMesh& VictimMesh;
    CutterPlane Blade;
    CutterMeshSide LeftSide;
    CutterMeshSide RightSide;
    /// Where the blade crosses edges: two for each triangle that it cuts.
    std::vector<Corner> NewVertices;
    std::size_t CapSubMesh = 0;
    /// The crossings that an outline has used.
    std::vector<Vec3> CapVertTracker;
    /// The outline being traced.
    std::vector<Corner> CapVertpolygon;
};

/// Splits a mesh along a plane, and closes both pieces. It touches no scene object, so it may run on any thread.
class MeshCut {
public:
    /// The left piece, then the right one. Each has the input's sub-meshes and one more, for the caps.
    using Pieces = std::array<CutterMesh, 2>;

    /// Nothing when one side would be empty. Raises for a mesh whose arrays do not fit together.
    static std::optional<Pieces> Cut(const CutterMesh& victim, const CutterPlane& blade);

    /// Splits one triangle whose corners lie on both sides; `sides` is true for those on the left.
    static void CutFace(std::size_t submesh, std::array<bool, 3> sides, std::array<std::uint32_t, 3> indices,
                        MeshCutData& data);

    /// Joins the crossings into outlines, and fills each.
    static void Capping(MeshCutData& data);

    /// Closes the traced outline on both sides with a fan round its middle.
    static void FillCap(MeshCutData& data);
};

} // namespace Pellbrook::MeshCutter
