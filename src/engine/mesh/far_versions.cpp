#include "engine/mesh/far_versions.h"

#include "engine/mesh/simplify.h"

#include <map>
#include <mutex>

namespace Engine {
namespace {

struct FarEntry {
    /// A new mesh may be made where a freed one lay: the entry counts only while its near mesh lives.
    std::weak_ptr<const Mesh> Near;
    MeshPtr Far;
};

struct FarCache {
    std::mutex Mutex;
    std::map<std::tuple<const Mesh*, float, float>, FarEntry> Entries;

    void forgetFreed() {
        std::erase_if(Entries, [](const auto& entry) { return entry.second.Near.expired(); });
    }
};

FarCache& cache() {
    static FarCache versions;
    return versions;
}

} // namespace

MeshPtr FarVersionOf(const MeshPtr& near, FarDetail detail) {
    if (!near) {
        return nullptr;
    }
    FarCache& versions = cache();
    const std::scoped_lock lock(versions.Mutex);
    const std::tuple key{near.get(), detail.Share, detail.Error};
    if (const auto found = versions.Entries.find(key);
        found != versions.Entries.end() && found->second.Near.lock() == near) {
        return found->second.Far;
    }
    versions.forgetFreed();
    MeshPtr far = Share(Simplified(*near, detail.Share, detail.Error));
    versions.Entries[key] = {near, far};
    return far;
}

void ReleaseFarVersionsOfFreedMeshes() {
    FarCache& versions = cache();
    const std::scoped_lock lock(versions.Mutex);
    versions.forgetFreed();
}

} // namespace Engine
