/*
 * Started on the first frame and left to run on its own, one task waits for the take-off game and
 * then the put-on game to succeed, and plays a reaction after each.
 */
#include "content/levels/changetire/tyre_owner.h"

#include "content/clips/gestures.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook::Content {
namespace {

constexpr float GestureFadeSeconds = 0.3f;

using ChangeTire::Inner::GameState;

Task<> succeeded(Ref<ChangeTire::Inner::InnerGame> game) {
    // The wait outlives this call, so the lambda copies the reference rather than pointing at the
    // parameter.
    return WaitUntil([game] { return game->State.CurrentState.Value() == GameState::Kind::Success; });
}

} // namespace

void TyreOwner::OnFirstFrame() {
    watchAsync().Forget();
}

Task<> TyreOwner::watchAsync() {
    co_await succeeded(_takeOff);
    act(Clips::Perform(Clips::Gesture::Nod));
    co_await succeeded(_putOn);
    co_await Delay(_repairDelay);
    act(Clips::Perform(Clips::Gesture::Pleased));
}

void TyreOwner::act(const ClipPtr& clip) const {
    const ClipPtr idle = Clips::Perform(Clips::Gesture::Idle);
    for (const Ref<ClipPlayer>& owner : _owners) {
        if (owner->Object()->IsActiveInHierarchy()) {
            Clips::PerformThenRest(owner, clip, idle, GestureFadeSeconds);
        }
    }
}

} // namespace Pellbrook::Content
