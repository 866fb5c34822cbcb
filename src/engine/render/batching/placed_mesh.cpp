/*
 * Puts a clustered mesh into the world: its boxes, its vertices and the indices of the triangles
 * an eye can see. `MoveTo` reads `Clusters`, so that must be set first, and it sizes the lists for
 * each cluster that the other code indexes. `LocalEye` brings an eye into the mesh's space, where
 * `AppendFacing` tests it, so moving the mesh needs no new planes.
 */
#include "engine/render/batching/placed_mesh.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr float Gamma = 2.2f;
constexpr std::size_t GammaSteps = 1023;

const std::array<float, GammaSteps + 1> LinearTable = [] {
    std::array<float, GammaSteps + 1> table{};
    for (std::size_t step = 0; step <= GammaSteps; ++step) {
        table[step] = std::pow(static_cast<float>(step) / GammaSteps, Gamma);
    }
    return table;
}();

float toLinear(float channel) {
    // Rounds to the nearest step: 0.5 gives 512, and so about 0.218. Zero, negative and NaN
    // channels skip the table, as casting the latter two to an index would be undefined.
    return channel > 0 ? LinearTable[static_cast<std::size_t>(std::min(channel, 1.0f) * GammaSteps + 0.5f)] : 0;
}

/// Keeps normals upright on their surface under any scale, also a mirroring or a flattening one.
Mat3 normalMatrix(const Mat3& matrix) {
    // The inverse transpose times the determinant, found without dividing, so a flat matrix works
    // too. A scale of (2, 1, 1) gives (1, 2, 2).
    const Mat3 cofactors(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                         glm::cross(matrix[0], matrix[1]));
    return glm::determinant(matrix) < 0 ? -cofactors : cofactors;
}

} // namespace

void PlacedMesh::MoveTo(const Mat4& localToWorld) {
    LocalToWorld = localToWorld;
    WorldBounds = {};
    ClusterBounds.clear();
    // Its clusters may have changed with it: what they faced is picked again.
    _facing.resize(Clusters->ClusterBounds().size());
    for (Facing& facing : _facing) {
        facing.IsKept = false;
    }
    for (const Bounds& local : Clusters->ClusterBounds()) {
        WorldBounds.Include(ClusterBounds.emplace_back(local.Transformed(localToWorld)));
    }
    ShadowsChangedAt.assign(ClusterBounds.size(), 0);
    StillPictureOf.assign(ClusterBounds.size(), 0);
    StillDrawnAt.assign(ClusterBounds.size(), 0);
}

Vec4 PlacedMesh::LocalEye(Vec4 worldEye) const {
    constexpr float FlatVolume = 1e-20f;
    const Mat3 linear(LocalToWorld);
    // No triangle may be left out of a two-sided mesh, and a flat one has no usable inverse. A
    // uniform scale of 1e-7 has a volume of 1e-21 and counts as flat.
    if (Item->Settings->TwoSided || std::abs(glm::determinant(linear)) < FlatVolume) {
        return Vec4(0);
    }
    return {glm::inverse(linear) * (Vec3(worldEye) - Vec3(LocalToWorld[3]) * worldEye.w), worldEye.w};
}

void PlacedMesh::AppendFacing(std::size_t cluster, Vec4 localEye, std::vector<std::uint32_t>& indices) {
    // Each cluster has one slot, so a direction kept there would push out what was picked for a
    // point.
    const bool isPoint = localEye.w != 0;
    if (!isPoint) {
        Clusters->AppendFacing(cluster, localEye, Stored.First, indices);
        return;
    }
    Facing& facing = _facing[cluster];
    // The kept indices already include `Stored.First`, so they are stale once the vertices are
    // stored elsewhere, even under the same eye.
    if (!facing.IsKept || facing.Eye != localEye || facing.FirstVertex != Stored.First) {
        facing.Indices.clear();
        Clusters->AppendFacing(cluster, localEye, Stored.First, facing.Indices);
        facing.Eye = localEye;
        facing.FirstVertex = Stored.First;
        facing.IsKept = true;
    }
    indices.insert(indices.end(), facing.Indices.begin(), facing.Indices.end());
}

void PlacedMesh::WriteVertices(std::span<WorldVertex> vertices) const {
    const Mat3 turnNormal = normalMatrix(Mat3(LocalToWorld));
    const std::span<const Vertex> source = Clusters->Vertices();
    for (std::size_t index = 0; index < source.size(); ++index) {
        const Vertex& vertex = source[index];
        const Color color = vertex.Tint * Tint;
        const Vec3 normal = turnNormal * vertex.Normal;
        // Can be zero under a flattening scale: (1, 0, 1) turns the normal (1, 0, 0) into nothing.
        const float length = glm::length(normal);
        vertices[index] = {
            .Position = TransformPoint(LocalToWorld, vertex.Position),
            .Normal = length > 0 ? normal * (1 / length) : Axis::Up,
            .Tint = IsLit ? Vec4(toLinear(color.r), toLinear(color.g), toLinear(color.b), color.a)
                          : Vec4(color.r, color.g, color.b, color.a),
            .Finish = {vertex.Gloss, vertex.SelfLight},
            .Uv = vertex.Uv,
        };
    }
}

} // namespace Engine
