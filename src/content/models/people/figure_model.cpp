/*
 * Turns the models gathered per joint into meshes ready to draw. For each joint, Build makes the
 * occluded and plain parts, moves both from the figure's space into the joint's own, and merges
 * them.
 */
#include "content/models/people/figure_model.h"

#include "engine/base/parallel.h"
#include "engine/mesh/draw_order.h"

namespace Pellbrook::Content::People {

Figure FigureModel::Build() const {
    constexpr float OcclusionCell = 0.016f;
    constexpr float OcclusionStrength = 0.7f;
    const float segments = IsCloseUp() ? 1 : 0.36f;

    // The joints' parts are independent, and a close-up figure takes several milliseconds to model on one thread.
    constexpr std::size_t MostThreads = 8;
    // Meshes start out null, and each task writes only the slot of the joint it took, so the
    // threads need no lock.
    Figure figure{Bones, {}};
    ForEachIndexInParallel(AllJoints.size(), MostThreads, [&](std::size_t index) {
        const Joint joint = AllJoints[index];
        Mesh occluded = _occluded[joint].Build(segments);
        // Baking is kept for close-ups, and an empty mesh has nothing to bake.
        if (IsCloseUp() && !occluded.Vertices.empty()) {
            occluded = BakeOcclusion(std::move(occluded), OcclusionCell, OcclusionStrength);
        }
        const Mat4 intoJoint = glm::inverse(ComposeMatrix(Bones.Positions[joint], Bones.Rotations[joint]));
        Mesh mesh;
        Append(mesh, occluded, intoJoint);
        Append(mesh, _plain[joint].Build(segments), intoJoint);
        if (!mesh.Vertices.empty()) {
            figure.Meshes[joint] = Share(OrderedForDrawing(std::move(mesh)));
        }
    });
    return figure;
}

} // namespace Pellbrook::Content::People
