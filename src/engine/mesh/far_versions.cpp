#include "engine/mesh/far_versions.h"

#include "engine/mesh/simplify.h"

#include <future>
#include <map>
#include <mutex>

namespace Engine {
namespace {

struct FarEntry {
    /// A new mesh may be made where a freed one lay: the entry counts only while its near mesh lives.
    std::weak_ptr<const Mesh> Near;
    MeshPtr Far;
    /// Set while a thread simplifies: whoever asks meanwhile waits for that one. Simplifying holds no lock, so that a
    /// worker readying a large model keeps no one from the far versions already made.
    std::shared_future<MeshPtr> Building;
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
    const std::tuple key{near.get(), detail.Share, detail.Error};
    std::promise<MeshPtr> made;
    std::shared_future<MeshPtr> othersMaking;
    {
        const std::scoped_lock lock(versions.Mutex);
        if (const auto found = versions.Entries.find(key);
            found != versions.Entries.end() && found->second.Near.lock() == near) {
            if (found->second.Far) {
                return found->second.Far;
            }
            othersMaking = found->second.Building;
        } else {
            versions.forgetFreed();
            versions.Entries[key] = {.Near = near, .Far = nullptr, .Building = made.get_future().share()};
        }
    }
    if (othersMaking.valid()) {
        return othersMaking.get();
    }
    MeshPtr far;
    try {
        far = Share(Simplified(*near, detail.Share, detail.Error));
    } catch (...) {
        const std::scoped_lock lock(versions.Mutex);
        versions.Entries.erase(key);
        made.set_exception(std::current_exception());
        throw;
    }
    {
        const std::scoped_lock lock(versions.Mutex);
        versions.Entries[key] = {.Near = near, .Far = far, .Building = {}};
    }
    made.set_value(far);
    return far;
}

void ReleaseFarVersionsOfFreedMeshes() {
    FarCache& versions = cache();
    const std::scoped_lock lock(versions.Mutex);
    versions.forgetFreed();
}

} // namespace Engine
