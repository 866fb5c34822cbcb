/*
 * Slides the loose wheel off its hub, first by the finger and then by a tween for whatever is
 * left. Both ways share the end flag, which tells the caller that the limit is reached, and the
 * haptic timer.
 */
#include "forecourt/changetire/take_off_slide_tire.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "forecourt/changetire/nut.h"
#include "services/device/haptics.h"

namespace Pellbrook::ChangeTire {

void TakeOffSlideTire::OnCreate() {
    _collider->SetEnabled(false);
    // The nuts are off already: the wheel is loose.
    for (const Ref<Nut>& nut : _nuts) {
        nut->Object()->SetActive(false);
        nut->DisableCollider();
    }
}

void TakeOffSlideTire::SlideToFront(Vec2 drag) {
    PlayHaptic();
    const Vec3 position = _model->LocalPosition();
    // The limit is negative, so max stops the wheel there: with a limit of -0.5, a step of -0.1
    // from -0.45 gives -0.5 and sets the flag.
    const float x = std::max(position.x + drag.y, _movePosition1.x);
    _model->SetLocalPosition({x, position.y, position.z});
    IsSlideFrontEnd = x <= _movePosition1.x;
}

Task<> TakeOffSlideTire::SlideToFrontAuto() {
    if (IsSlideFrontEnd) {
        co_return;
    }
    const float x = _model->LocalPosition().x;
    // Time shrinks with the way already covered, which keeps the speed even: at -0.2 of -0.5 it is
    // 0.35 - 0.4 * 0.35 = 0.21 seconds. The limit must not be 0, as it divides.
    const float seconds = AutoSlideSeconds - (x / _movePosition1.x) * AutoSlideSeconds;
    co_await Tween::LocalMoveX(_model, _movePosition1.x, seconds)
        .Eased(Ease::Linear)
        .OnUpdate(this, [this] { PlayHaptic(); })
        .AsTask();
    IsSlideFrontEnd = true;
}

Task<> TakeOffSlideTire::SlideToSide() {
    co_await Tween::LocalMove(_model, _movePosition2, SideSeconds).Eased(Ease::Linear).AsTask();
}

void TakeOffSlideTire::PlayHaptic() {
    HapticTimer += Time::Delta();
    if (HapticTimer > HapticTime) {
        Haptics::Play(HapticPattern::MediumImpact);
        HapticTimer = 0;
    }
}

} // namespace Pellbrook::ChangeTire
