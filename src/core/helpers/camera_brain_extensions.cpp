/*
 * Reads and edits a brain's list of custom blends, and can switch off its active camera. The list
 * is optional: lookup and removal treat a missing one as having no entries, while insertion
 * creates it. Order matters, because lookup takes the first entry that matches.
 */
#include "core/helpers/camera_brain_extensions.h"

namespace Pellbrook::CameraBrainExtensions {

bool TryGetCustomBlend(Ref<CameraBrain> brain, const std::string& fromCameraName, const std::string& toCameraName,
                       CustomBlend& blend) {
    const std::optional<CustomBlends>& list = brain->BlendList();
    // An empty name is not looked up at all and gets the default blend.
    if (list && !fromCameraName.empty() && !toCameraName.empty()) {
        for (const CustomBlend& entry : *list) {
            if (entry.From == fromCameraName && entry.To == toCameraName) {
                blend = entry;
                return true;
            }
        }
    }
    blend = {fromCameraName, toCameraName, brain->DefaultBlend()};
    return false;
}

bool CreateBlenderSettingsIfNeeded(Ref<CameraBrain> brain) {
    if (brain->BlendList()) {
        return false;
    }
    brain->BlendList().emplace();
    return true;
}

void InsertCustomBlend(Ref<CameraBrain> brain, const CustomBlend& blend) {
    std::optional<CustomBlends>& list = brain->BlendList();
    // Has to be a reference, or the entry would go into a copy and not reach the brain.
    CustomBlends& entries = list ? *list : list.emplace();
    // With an entry from A to B already listed, a new one hides it; removing the new one brings
    // the old one back.
    entries.insert(entries.begin(), blend);
}

bool RemoveCustomBlend(Ref<CameraBrain> brain, const CustomBlend& blend) {
    std::optional<CustomBlends>& list = brain->BlendList();
    if (!list) {
        return false;
    }
    const auto found = std::ranges::find(*list, blend);
    if (found == list->end()) {
        return false;
    }
    list->erase(found);
    return true;
}

void DeactivateActiveCamera(Ref<CameraBrain> brain) {
    if (const Ref<VirtualCamera> camera = brain->ActiveCamera()) {
        camera->Object()->SetActive(false);
    }
}

} // namespace Pellbrook::CameraBrainExtensions
