#include "engine/mesh/mesh_cache.h"

#include <map>
#include <mutex>
#include <string>

namespace Engine {

MeshPtr CachedMesh(std::string_view key, const std::function<Mesh()>& build) {
    static std::mutex mutex;
    static std::map<std::string, MeshPtr, std::less<>> meshes;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = meshes.find(key); found != meshes.end()) {
            return found->second;
        }
    }
    // Built without the lock, since one model may ask for another.
    MeshPtr mesh = Share(build());
    const std::scoped_lock lock(mutex);
    return meshes.emplace(key, std::move(mesh)).first->second;
}

} // namespace Engine
