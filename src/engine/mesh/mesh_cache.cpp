#include "engine/mesh/mesh_cache.h"

#include "engine/mesh/draw_order.h"
#include "engine/mesh/far_versions.h"

#include <future>
#include <map>
#include <mutex>
#include <string>

namespace Engine {
namespace {

struct CacheEntry {
    std::weak_ptr<const Mesh> Shared;
    /// Held since the mesh was last asked for, so that an object made again and again does not build it each time.
    MeshPtr Kept;
    /// Set while a thread builds the mesh: whoever asks for it meanwhile waits for that build, which is never longer
    /// than making it again, instead of making it twice.
    std::shared_future<MeshPtr> Building;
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
    std::promise<MeshPtr> built;
    std::shared_future<MeshPtr> othersBuild;
    {
        const std::scoped_lock lock(meshes.Mutex);
        auto found = meshes.Entries.find(key);
        if (found == meshes.Entries.end()) {
            found = meshes.Entries.emplace(std::string(key), CacheEntry()).first;
        }
        CacheEntry& entry = found->second;
        if (MeshPtr mesh = entry.Shared.lock()) {
            entry.Kept = mesh;
            return noted(std::move(mesh));
        }
        othersBuild = entry.Building;
        if (!othersBuild.valid()) {
            entry.Building = built.get_future().share();
        }
    }
    if (othersBuild.valid()) {
        return noted(othersBuild.get());
    }
    // Built without the lock, since one model may ask for another.
    MeshPtr mesh;
    try {
        mesh = Share(OrderedForDrawing(build()));
    } catch (...) {
        const std::scoped_lock lock(meshes.Mutex);
        meshes.Entries[std::string(key)].Building = {};
        built.set_exception(std::current_exception());
        throw;
    }
    {
        const std::scoped_lock lock(meshes.Mutex);
        meshes.Entries[std::string(key)] = {.Shared = mesh, .Kept = mesh, .Building = {}};
    }
    built.set_value(mesh);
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
    std::erase_if(meshes.Entries,
                  [](const auto& entry) { return entry.second.Shared.expired() && !entry.second.Building.valid(); });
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
