/*
 * Lets the player drag the loose wheel off, then finishes the move and reports success. Touches
 * are heard only from the end of the camera flight until the wheel reaches its limit or the finger
 * lifts. Both of these lead to the same closing coroutine, which must run just once.
 */
#include "forecourt/changetire/inner/take_off_slide_tire_game.h"

#include "core/actors/emotion.h"
#include "forecourt/changetire/change_tire_cam.h"
#include "forecourt/changetire/inner/emote_places.h"
#include "forecourt/changetire/take_off_slide_tire.h"
#include "forecourt/changetire/touch_area.h"
#include "forecourt/changetire/tutorial_3d_drag.h"
#include "services/device/haptics.h"

namespace Pellbrook::ChangeTire::Inner {

void TakeOffSlideTireGame::OnStartState() {
    _tireCam->SetCarCam(nullptr);
    State.SetNext(GameState::Kind::Play);
}

void TakeOffSlideTireGame::OnPlayState() {
    _tireCam->SetTireCam([this] {
        _tutorial->SetLockTime(HintLockSeconds);
        _tutorial->Show();
        listen();
    });
}

void TakeOffSlideTireGame::listen() {
    _touches = {
        _touchArea->OnTouchDown.Subscribe(this, [this](const PointerEvent& e) { OnTouchDown(e); }),
        _touchArea->OnTouch.Subscribe(this, [this](const PointerEvent& e) { OnTouch(e); }),
        _touchArea->OnTouchUp.Subscribe(this, [this](const PointerEvent& e) { OnTouchUp(e); }),
    };
}

void TakeOffSlideTireGame::stopListening() {
    for (const Subscription& touch : _touches) {
        touch.Dispose();
    }
    _touches.clear();
}

void TakeOffSlideTireGame::OnTouchDown(const PointerEvent& /*pointer*/) {
    Haptics::Play(HapticPattern::MediumImpact);
}

void TakeOffSlideTireGame::OnTouch(const PointerEvent& pointer) {
    // Movement the other way is ignored, so the wheel cannot be pushed back onto the hub.
    if (pointer.Delta.y > 0) {
        return;
    }
    // A drag step of -50 pixels becomes -50 / 500 = -0.1 of slide.
    _takeOffTire->SlideToFront(pointer.Delta / DragPixelsPerMetre);
    if (_takeOffTire->IsSlideFrontEnd) {
        // The subscriptions go first, so that the finger lifting afterwards does not start DoSlide
        // again.
        stopListening();
        DoSlide().Forget();
    }
}

void TakeOffSlideTireGame::OnTouchUp(const PointerEvent& /*pointer*/) {
    // At the limit OnTouch has already started the closing slide, so only an early lift starts it
    // here.
    if (!_takeOffTire->IsSlideFrontEnd) {
        stopListening();
        DoSlide().Forget();
    }
}

Task<> TakeOffSlideTireGame::DoSlide() {
    // Returns without a move when the drag has already reached the limit; otherwise it covers the
    // rest of the way.
    co_await _takeOffTire->SlideToFrontAuto();
    _takeOffTire->SlideToSide().Forget();
    _emotion->SetPosition(TakeOffEmotePlace);
    _emotion->Play(EmotionType::Like, EmoteSpeed);
    // The sideways move is not awaited: it lasts 0.85 seconds, and the wheel is hidden 0.25
    // seconds into it.
    co_await Delay(BeforeSuccessSeconds);
    _takeOffTire->Object()->SetActive(false);
    State.SetNext(GameState::Kind::Success);
}

void TakeOffSlideTireGame::OnSuccessState() {
    DoSuccess().Forget();
}

Task<> TakeOffSlideTireGame::DoSuccess() {
    co_await Delay(BeforeEndSeconds);
    OnGameEnd.Emit(true);
}

} // namespace Pellbrook::ChangeTire::Inner
