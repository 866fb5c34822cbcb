#pragma once

#include "core/meshcutter/cutter_mesh.h"
#include "core/meshcutter/cutter_target.h"

namespace Pellbrook::MeshCutter {

/// A target's mesh as it is seen now, read on the main thread.
struct CutterObject {
    /// Raises when the target shows no mesh.
    explicit CutterObject(const ICutterTarget& target);

    std::string Name;
    MeshCutter::CutterMesh CutterMesh;
    /// Tie the posed mesh to the bones as they stand; empty for a static mesh.
    std::vector<Mat4> Bindposes;
    /// True for a static mesh, which is read without its object's scale.
    bool NeedsScaleAdjust = true;

    std::size_t SubMeshCount() const { return CutterMesh.SubMeshCount(); }
};

} // namespace Pellbrook::MeshCutter
