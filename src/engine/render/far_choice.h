#pragma once

#include "engine/mesh/far_versions.h"

#include <optional>
#include <vector>

namespace Engine {

struct Viewpoint;

/// When a mesh renderer shows a far version of its mesh.
struct FarVersion {
    FarDetail Detail;
    /// The share of the picture's height, spanned by the mesh's bounding sphere, below which the far version shows.
    float Below = 0;
    /// Its shadow is cast from a plainer copy where the shadow map shows it small enough: for what moves, whose
    /// shadow is drawn again every frame.
    bool CastsPlainer = false;
};

/// A copy of a mesh that a choice is to fetch and does not hold yet: a far version, or else a caster with
/// `CasterError`. Making it may run on any thread, beside the making of others.
struct VersionToMake {
    MeshPtr Near;
    std::optional<FarDetail> Far;
    float CasterError = 0;

    /// Makes the copy, or finds it made, in the cache that the choice fetches from.
    void Make() const;
};

/// Picks between a mesh and its far version by the size of the mesh in the picture. The mesh is measured, and its far
/// version fetched, once for each mesh it is given.
class FarChoice {
public:
    MeshPtr Choose(const MeshPtr& near, const FarVersion& version, const Mat4& localToWorld, const Viewpoint& view);

    /// The plainest copy of `near` that casts the shadow `near` casts, into a shadow map whose texels are
    /// `texelSize` metres wide; `near` itself where no copy is plain enough to pay.
    MeshPtr ChooseCaster(const MeshPtr& near, const Mat4& localToWorld, float texelSize);

    /// Adds what `Choose`, and with `withCaster` also `ChooseCaster`, would fetch that this choice does not hold.
    void ListMissing(const MeshPtr& near, const FarVersion& version, bool withCaster, const Mat4& localToWorld,
                     const Viewpoint& view, float texelSize, std::vector<VersionToMake>& missing);

private:
    void measure(const MeshPtr& near);
    bool showsFar(const FarVersion& version, const Mat4& localToWorld, const Viewpoint& view) const;
    std::optional<float> casterError(const Mat4& localToWorld, float texelSize) const;

    MeshPtr _near;
    MeshPtr _far;
    FarDetail _farDetail;
    MeshPtr _caster;
    float _casterError = 0;
    Vec3 _center{0};
    float _radius = 0;
};

} // namespace Engine
