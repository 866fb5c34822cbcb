#include "engine/mesh/mesh_cache.h"

#include "engine/mesh/draw_order.h"
#include "engine/mesh/far_versions.h"

#include <map>
#include <mutex>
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
    {
        const std::scoped_lock lock(meshes.Mutex);
        if (const auto found = meshes.Entries.find(key); found != meshes.Entries.end()) {
            if (MeshPtr mesh = found->second.Shared.lock()) {
                found->second.Kept = mesh;
                return noted(std::move(mesh));
            }
        }
    }
    // Built without the lock, since one model may ask for another.
    MeshPtr mesh = Share(OrderedForDrawing(build()));
    const std::scoped_lock lock(meshes.Mutex);
    CacheEntry& entry = meshes.Entries[std::string(key)];
    // Another thread may have built it meanwhile: everything shares the first.
    if (MeshPtr first = entry.Shared.lock()) {
        mesh = std::move(first);
    }
    entry = {mesh, mesh};
    return noted(std::move(mesh));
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

void ReleaseUnusedMeshes() {
    MeshCache& meshes = cache();
    const std::scoped_lock lock(meshes.Mutex);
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
