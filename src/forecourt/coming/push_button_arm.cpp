/*
 * Takes the arm through one press: a second out, the push clip, a second back. The way back leads
 * to the place noted on the first frame, so a press must come after that.
 */
#include "forecourt/coming/push_button_arm.h"

#include "engine/animation/clip_player.h"
#include "engine/tween/tween.h"

namespace Pellbrook {
namespace {

constexpr float TravelSeconds = 1;
/// The share of the push clip at which the arm meets the button.
constexpr float MomentOfContact = 0.1f;

} // namespace

void PushButtonArm::OnFirstFrame() {
    StartPos = Object()->LocalPosition();
    _clipPlayer->Play(_idle);
    _clipPlayer->Object()->SetActive(false);
}

Task<> PushButtonArm::_PressButton(Vec3 target, Callback pressed, Callback callback) {
    _clipPlayer->Object()->SetActive(true);
    co_await Tween::LocalMove(Object(), target, TravelSeconds).Eased(Ease::Linear);
    const Playback push = _clipPlayer->Play(_push);
    // Hooked in before the wait, or the contact would pass unheard.
    push.At(MomentOfContact, this, pressed);
    co_await push;
    co_await Tween::LocalMove(Object(), StartPos, TravelSeconds).Eased(Ease::Linear);
    callback();
}

} // namespace Pellbrook
