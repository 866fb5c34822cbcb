#pragma once

#include "engine/render/batching/clustered_mesh.h"
#include "engine/render/render_frame.h"

namespace Engine {

/// A vertex as the shaders read it: in the world, with the material's tint applied.
struct WorldVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec4 Tint;   ///< Linear for a lit surface, sRGB for an unlit one.
    Vec2 Finish; ///< Gloss and self-light.
    Vec2 Uv;
};

/// A draw item as the renderer remembers it from frame to frame.
struct PlacedMesh {
    /// Where its vertices are kept in the vertex pool.
    struct Storage {
        std::uint32_t First = 0;
        std::size_t Capacity = 0;
        int PoolGeneration = 0;
        bool IsCurrent = false;
    };

    const DrawItem* Item = nullptr; ///< Of the frame being drawn.
    std::shared_ptr<const ClusteredMesh> Clusters;
    Mat4 LocalToWorld{1};
    Color Tint;
    bool IsLit = true;
    bool CastsShadow = false;
    /// A caster that has changed since it settled: its shadow is kept out of the map of what stands still.
    bool IsMoving = false;
    int StillUpdates = 0; ///< Since it last changed.
    /// What the shaders take from its item besides its vertices.
    struct Appearance {
        float Brightness = 1;
        Vec3 Emission{0};
        bool IsFogged = true;

        bool operator==(const Appearance&) const = default;
    };
    Appearance Looks;
    /// The updates of the world's geometry in which it first showed, and in which it last changed in any way that
    /// shows.
    std::uint64_t AppearedAt = 0;
    std::uint64_t ChangedAt = 0;
    /// What `StillLayer` notes of it: how long it must stay as it is before the still picture takes it in; the last
    /// picture that held any of it, and since when; the last picture it has had drawn anew by changing.
    std::uint64_t UpdatesToSettle = 0;
    std::uint64_t StillPicture = 0;
    std::uint64_t StillHeldSince = 0;
    std::uint64_t StillPictureBroken = 0;
    /// And for each cluster: the last update in which the shadows on it changed, the still picture that holds it, and
    /// the update in which it was drawn there.
    std::vector<std::uint64_t> ShadowsChangedAt;
    std::vector<std::uint64_t> StillPictureOf;
    std::vector<std::uint64_t> StillDrawnAt;
    Bounds WorldBounds;
    std::vector<Bounds> ClusterBounds; ///< In the world.
    Storage Stored;

    void MoveTo(const Mat4& localToWorld);

    /// What `ClusteredMesh::AppendFacing` needs to pick the triangles seen from a world point or direction.
    Vec4 LocalEye(Vec4 worldEye) const;

    /// Fills `vertices`, which holds as many as its clusters' mesh has.
    void WriteVertices(std::span<WorldVertex> vertices) const;

    /// Adds the cluster's triangles that face `localEye` (see `ClusteredMesh::AppendFacing`). Those that face a point
    /// are kept for the next time: a mesh that stands still under a camera that does picks the same ones.
    void AppendFacing(std::size_t cluster, Vec4 localEye, std::vector<std::uint32_t>& indices);

private:
    struct Facing {
        Vec4 Eye{0};
        std::uint32_t FirstVertex = 0;
        bool IsKept = false;
        std::vector<std::uint32_t> Indices;
    };
    std::vector<Facing> _facing; ///< One for each cluster.
};

/// One cluster, chosen for drawing.
struct ClusterRef {
    PlacedMesh* Owner = nullptr;
    std::size_t Cluster = 0;
    Vec4 LocalEye;

    void AppendIndices(std::vector<std::uint32_t>& indices) const { Owner->AppendFacing(Cluster, LocalEye, indices); }
};

} // namespace Engine
