#include "engine/mesh/far_versions.h"

#include "engine/base/made_once.h"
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

/// A version that only casts shadows is kept under a share of its own.
constexpr float CasterShare = -1;

struct FarCache {
    using Key = std::tuple<const Mesh*, float, float>;

    std::mutex Mutex;
    std::map<Key, FarEntry> Entries;
    /// Simplifying holds no lock, so that a worker readying a large model keeps no one from the far versions already
    /// made; whoever asks for one meanwhile waits for that one.
    MadeOnce<Key, MeshPtr> Making;

    template <class Make>
    MeshPtr Find(const MeshPtr& near, float share, float error, Make make) {
        const Key key{near.get(), share, error};
        const auto known = [&]() -> std::optional<MeshPtr> {
            if (const auto found = Entries.find(key); found != Entries.end() && found->second.Near.lock() == near) {
                return found->second.Far;
            }
            return std::nullopt;
        };
        const auto keep = [&](MeshPtr far) {
            forgetFreed();
            Entries[key] = {near, far};
            return far;
        };
        return Making.Get(Mutex, key, known, [&] { return Share(make()); }, keep);
    }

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
    return cache().Find(near, detail.Share, detail.Error,
                        [&] { return Simplified(*near, detail.Share, detail.Error); });
}

MeshPtr CasterVersionOf(const MeshPtr& near, float error) {
    if (!near) {
        return nullptr;
    }
    return cache().Find(near, CasterShare, error, [&] { return SimplifiedCaster(*near, error); });
}

void ReleaseFarVersionsOfFreedMeshes() {
    FarCache& versions = cache();
    const std::scoped_lock lock(versions.Mutex);
    versions.forgetFreed();
}

} // namespace Engine
