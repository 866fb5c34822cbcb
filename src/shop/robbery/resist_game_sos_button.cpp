/*
 * Lets an alarm button be pushed once. A single wait, started on the first frame, takes the first
 * accepted tap, starts the cap sinking, and a step later marks the button pushed, which closes the
 * tap stream to further taps.
 */
#include "shop/robbery/resist_game_sos_button.h"

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_trigger.h"
#include "services/device/haptics.h"

namespace Pellbrook::Robbery {

Observable<PointerEvent> ResistGameSosButton::OnClickAsObservable() {
    const Ref<ResistGameSosButton> self(this);
    return _eventTrigger->Clicked.Where([self](const PointerEvent&) { return self->IsLive() && !self->_isPushed; });
}

void ResistGameSosButton::OnFirstFrame() {
    waitForPushAsync().Forget();
}

Task<> ResistGameSosButton::waitForPushAsync() {
    co_await OnClickAsObservable().FirstAsync();
    // Relative to the present height, so the default sinks the cap by 0.05. The move is not
    // awaited: the button counts as pushed before it is down and grey.
    Tween::LocalMoveY(_pushTarget, -_pushDownY, PushSeconds).Relative().OnComplete(this, [this] { greyOut(); });
    co_await NextStep();
    Haptics::Play(HapticPattern::MediumImpact);
    _isPushed = true;
}

void ResistGameSosButton::greyOut() {
    _meshRenderer->Overrides().SetColor(MaterialKeys::Tint, PushedTint);
}

} // namespace Pellbrook::Robbery
