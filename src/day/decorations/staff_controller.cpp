#include "day/decorations/staff_controller.h"

namespace Pellbrook::Day {

void StaffController::Show() {
    Object()->SetActive(true);
    // Empty entries of the shared clips are passed over, also when falling back to the first clip.
    std::vector<ClipPtr> clips;
    std::ranges::copy_if(_staffData->Animations, std::back_inserter(clips),
                         [](const ClipPtr& clip) { return clip != nullptr; });
    const auto named =
        std::ranges::find_if(clips, [this](const ClipPtr& clip) { return clip->Name == EnumName(_animationClip); });
    _clipPlayer->Play(named != clips.end() ? *named : clips.at(0));
}

} // namespace Pellbrook::Day
