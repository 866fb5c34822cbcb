#include "content/levels/repairshop/repair_owner.h"

#include "content/clips/gestures.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook::Content {
namespace {

constexpr float GestureFadeSeconds = 0.3f;

} // namespace

void RepairOwner::OnFirstFrame() {
    watchAsync().Forget();
}

Task<> RepairOwner::watchAsync() {
    const Ref<RepairShop::DashboardMinigame> dashboard = _dashboard;
    // The key takes touches from its hint until the engine has caught.
    co_await WaitUntil([dashboard] { return dashboard->IsTakingTouches(); });
    _owner->Object()->SetActive(true);
    co_await WaitUntil([dashboard] { return !dashboard->IsTakingTouches(); });

    Clips::PerformThenRest(_owner, _pleased, _rest, GestureFadeSeconds);
}

} // namespace Pellbrook::Content
