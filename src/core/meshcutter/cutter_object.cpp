/*
 * Takes a snapshot of a target's mesh that the cut can work on away from the scene. The posed mesh
 * is copied and given normals if it has none; for a skinned mesh the scale then goes into the
 * vertices, and new bindposes tie them to the bones.
 */
#include "core/meshcutter/cutter_object.h"

namespace Pellbrook::MeshCutter {
namespace {

/// Keeps the vertices as they are numbered, since the bone weights go by those numbers.
void addMissingNormals(Mesh& mesh) {
    if (std::ranges::any_of(mesh.Vertices, [](const Vertex& vertex) { return vertex.Normal != Vec3(0); })) {
        return;
    }
    for (std::size_t first = 0; first + 2 < mesh.Indices.size(); first += 3) {
        const auto corner = [&](std::size_t offset) -> Vertex& {
            return mesh.Vertices.at(mesh.Indices[first + offset]);
        };
        // The cross product is left at its full length, so a triangle of twice the area pulls
        // twice as hard on the normals of its corners.
        const Vec3 facing =
            glm::cross(corner(1).Position - corner(0).Position, corner(2).Position - corner(0).Position);
        for (std::size_t offset = 0; offset < 3; ++offset) {
            corner(offset).Normal += facing;
        }
    }
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Normal = Normalized(vertex.Normal);
    }
}

} // namespace

CutterObject::CutterObject(const ICutterTarget& target) : Name(target.Name()) {
    const ObjectRef holder = target.MeshTransform();
    const Ref<MeshRenderer> renderer = holder->Get<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        Raise("\"{}\" has no mesh to cut", Name);
    }
    Mesh mesh = *renderer->PosedMesh();
    addMissingNormals(mesh);

    const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>();
    if (!skinned) {
        CutterMesh = MeshCutter::CutterMesh(mesh);
        return;
    }
    NeedsScaleAdjust = false;
    const Vec3 scale = holder->WorldScale();
    for (Vertex& vertex : mesh.Vertices) {
        vertex.Position *= scale;
        // Normals are divided by the scale where positions are multiplied, which keeps them
        // upright on an unevenly stretched surface.
        vertex.Normal = Normalized(vertex.Normal / scale);
    }
    CutterMesh =
        MeshCutter::CutterMesh(mesh, skinned->GetSkin() ? skinned->GetSkin()->Weights : std::vector<BoneWeights>());

    const Mat4 unscale = ComposeMatrix({}, {}, 1.0f / target.OwnObject()->LocalScale());
    for (const ObjectRef& bone : skinned->Bones()) {
        // While the bones stand still, bone matrix times bindpose gives the holder's matrix times
        // `unscale`. If the own object's scale of 2 is the holder's whole world scale, the half
        // cancels the 2 already in the vertices.
        Bindposes.push_back(glm::inverse(bone->WorldMatrix()) * holder->WorldMatrix() * unscale);
    }
}

} // namespace Pellbrook::MeshCutter
