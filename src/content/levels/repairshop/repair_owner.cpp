#include "content/levels/repairshop/repair_owner.h"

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

    const Ref<ClipPlayer> owner = _owner;
    const ClipPtr rest = _rest;
    owner->Play(_pleased, GestureFadeSeconds).At(1, owner, [owner, rest] { owner->Play(rest, GestureFadeSeconds); });
}

} // namespace Pellbrook::Content
