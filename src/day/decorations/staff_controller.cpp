#include "day/decorations/staff_controller.h"

namespace Pellbrook::Day {

void StaffController::Show() {
    Object()->SetActive(true);
    const std::vector<ClipPtr>& clips = _staffData->Animations;
    const auto named =
        std::ranges::find_if(clips, [this](const ClipPtr& clip) { return clip->Name == EnumName(_animationClip); });
    _clipPlayer->Play(named != clips.end() ? *named : clips.at(0));
}

} // namespace Pellbrook::Day
