#include "content/levels/repairshop/repair_owner.h"

#include "engine/animation/clip_player.h"

namespace Pellbrook::Content {
namespace {

constexpr float GestureFadeSeconds = 0.3f;
constexpr int BothClamps = 2;

} // namespace

void RepairOwner::OnFirstFrame() {
    watchAsync().Forget();
}

Task<> RepairOwner::watchAsync() {
    const Ref<RepairShop::BatteryGame> battery = _battery;
    const Ref<RepairShop::DashboardMinigame> dashboard = _dashboard;
    co_await WaitUntil([battery] { return battery->AttachedCount() >= BothClamps; });
    if (!_isAtTheWheel) {
        act(_nod);
    }
    // The key takes touches from its hint until the engine has caught.
    co_await WaitUntil([dashboard] { return dashboard->IsTakingTouches(); });
    if (_isAtTheWheel) {
        _owner->Object()->SetActive(true);
    }
    co_await WaitUntil([dashboard] { return !dashboard->IsTakingTouches(); });
    act(_pleased);
}

void RepairOwner::act(const ClipPtr& clip) const {
    const Ref<ClipPlayer> owner = _owner;
    const ClipPtr wait = _wait;
    owner->Play(clip, GestureFadeSeconds).At(1, owner, [owner, wait] { owner->Play(wait, GestureFadeSeconds); });
}

} // namespace Pellbrook::Content
