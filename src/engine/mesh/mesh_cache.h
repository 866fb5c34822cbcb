#pragma once

#include "engine/mesh/mesh.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The mesh known by `key`, which `build` makes the first time it is asked for. Meshes never change, so one is shared
/// by everything that shows it: the key must name everything the mesh depends on, and come from a bounded set. It is
/// ordered for drawing once, when built.
MeshPtr CachedMesh(std::string_view key, const std::function<Mesh()>& build);

/// From now on a cached mesh lives only as long as something shows it, until it is asked for again. Called when a
/// level makes way for the next, so that the models of the levels played do not pile up; a mesh that both show is
/// kept. Far versions of the meshes that are gone go too.
void ReleaseUnusedMeshes();

/// Runs `work`, and gives every mesh that it asked the cache for on its thread: held, they outlive
/// `ReleaseUnusedMeshes`, as models readied ahead of the scene that shows them must.
std::vector<MeshPtr> MeshesAskedForBy(const std::function<void()>& work);

/// For a cache of meshes that keeps its own: holds `mesh` as this cache holds what it was asked for, until the next
/// `ReleaseUnusedMeshes`, and gives it to a `MeshesAskedForBy` around this call. So such a cache may keep only weak
/// references, and what it made goes when nothing shows or readies it.
void HoldAsAskedFor(const MeshPtr& mesh);

/// The keys of the meshes in the cache, in order: what a step left built.
std::vector<std::string> CachedMeshKeys();

} // namespace Engine
