/*
 * Keeps the clips that a run has built, by key, in one shared service.
 */
#include "content/clips/clip_cache.h"

#include "core/game.h"

#include <map>

namespace Pellbrook::Content::Clips {
namespace {

struct BuiltClips {
    std::map<std::string, ClipPtr> ByKey;
};

} // namespace

ClipPtr CachedClip(const std::string& key, const std::function<ClipPtr()>& build) {
    // Map entries do not move, so the reference holds even if `build` asks for other clips.
    ClipPtr& clip = Service<BuiltClips>().ByKey[key];
    if (!clip) {
        clip = build();
    }
    return clip;
}

std::size_t BuiltClipCount() {
    return std::ranges::count_if(Service<BuiltClips>().ByKey,
                                 [](const auto& entry) { return entry.second != nullptr; });
}

} // namespace Pellbrook::Content::Clips
