#include "engine/mesh/mesh_cache.h"

#include "engine/base/made_once.h"
#include "engine/mesh/draw_order.h"
#include "engine/mesh/far_versions.h"

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace Engine {
namespace {

struct CacheEntry {
    std::weak_ptr<const Mesh> Shared;
    /// Held since the mesh was last asked for, so that an object made again and again does not build it each time.
    MeshPtr Kept;
};

struct MeshCache {
    std::mutex Mutex;
    std::map<std::string, CacheEntry, std::less<>> Entries;
    /// Waiting for a build under way is never longer than building again.
    MadeOnce<std::string, MeshPtr> Making;
    /// What other caches asked to be held as this one holds its own.
    std::set<MeshPtr> HeldForOthers;
};

MeshCache& cache() {
    static MeshCache meshes;
    return meshes;
}

/// Where `MeshesAskedForBy` gathers, on its thread.
thread_local std::vector<MeshPtr>* askedFor = nullptr;

MeshPtr noted(MeshPtr mesh) {
    if (askedFor) {
        askedFor->push_back(mesh);
    }
    return mesh;
}

} // namespace

MeshPtr CachedMesh(std::string_view key, const std::function<Mesh()>& build) {
    MeshCache& meshes = cache();
    const std::string name(key);
    const auto known = [&]() -> std::optional<MeshPtr> {
        const auto found = meshes.Entries.find(name);
        MeshPtr mesh = found == meshes.Entries.end() ? nullptr : found->second.Shared.lock();
        if (!mesh) {
            return std::nullopt;
        }
        found->second.Kept = mesh;
        return mesh;
    };
    // Built without the lock, since one model may ask for another.
    const auto make = [&] { return Share(OrderedForDrawing(build())); };
    const auto keep = [&](MeshPtr mesh) {
        meshes.Entries[name] = {.Shared = mesh, .Kept = mesh};
        return mesh;
    };
    return noted(meshes.Making.Get(meshes.Mutex, name, known, make, keep));
}

std::vector<MeshPtr> MeshesAskedForBy(const std::function<void()>& work) {
    std::vector<MeshPtr> meshes;
    std::vector<MeshPtr>* const outer = std::exchange(askedFor, &meshes);
    try {
        work();
    } catch (...) {
        askedFor = outer;
        throw;
    }
    askedFor = outer;
    if (outer) {
        outer->insert(outer->end(), meshes.begin(), meshes.end());
    }
    return meshes;
}

void HoldAsAskedFor(const MeshPtr& mesh) {
    MeshCache& meshes = cache();
    {
        const std::scoped_lock lock(meshes.Mutex);
        meshes.HeldForOthers.insert(mesh);
    }
    noted(mesh);
}

void ReleaseUnusedMeshes() {
    MeshCache& meshes = cache();
    const std::scoped_lock lock(meshes.Mutex);
    meshes.HeldForOthers.clear();
    for (auto& [key, entry] : meshes.Entries) {
        entry.Kept.reset();
    }
    std::erase_if(meshes.Entries, [](const auto& entry) { return entry.second.Shared.expired(); });
    ReleaseFarVersionsOfFreedMeshes();
}

std::vector<std::string> CachedMeshKeys() {
    MeshCache& meshes = cache();
    const std::scoped_lock lock(meshes.Mutex);
    std::vector<std::string> keys;
    for (const auto& [key, entry] : meshes.Entries) {
        if (!entry.Shared.expired()) {
            keys.push_back(key);
        }
    }
    return keys;
}

} // namespace Engine
