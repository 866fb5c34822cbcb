#pragma once

#include "engine/mesh/mesh.h"

namespace Engine {

/// How plain a far version of a mesh is.
struct FarDetail {
    float Share = 0.5f;  ///< Of the triangles, kept where that moves the surface by no more than the error.
    float Error = 0.01f; ///< As a share of the mesh's size.

    bool operator==(const FarDetail&) const = default;
};

/// A simplified copy of `near`, built the first time it is asked for and shared by everything that shows it. It is
/// kept while `near` lives, so that it is built again only with its model.
MeshPtr FarVersionOf(const MeshPtr& near, FarDetail detail);

/// A plainer copy of `near` that only casts shadows (`SimplifiedCaster`), built and kept as far versions are.
MeshPtr CasterVersionOf(const MeshPtr& near, float error);

/// Lets go of the far versions whose near mesh is gone. `ReleaseUnusedMeshes` calls it.
void ReleaseFarVersionsOfFreedMeshes();

} // namespace Engine
