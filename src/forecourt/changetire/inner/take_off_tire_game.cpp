/*
 * Gives the player the wrench once the camera has zoomed in, and counts the nuts taken off. The
 * fifth brings success, after which the steps are chained by callbacks: the emote plays, the
 * camera moves back to the wheel, the wheel leaves, and the game reports its end.
 */
#include "forecourt/changetire/inner/take_off_tire_game.h"

#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "forecourt/changetire/change_tire_cam.h"
#include "forecourt/changetire/inner/emote_places.h"
#include "forecourt/changetire/take_off_tire.h"
#include "forecourt/changetire/tool.h"

namespace Pellbrook::ChangeTire::Inner {

void TakeOffTireGame::OnStartState() {
    _tool->OnNutProcessed.Subscribe(this, [this](Unit) { OnNutCount(); });
    _tool->ChangeMode(Tool::Mode::TakeOff);
    // Hidden until the zoom's callback, so that the player cannot work on nuts during the flight.
    _tool->Object()->SetActive(false);
    _tireCam->SetCarCam(nullptr);
    State.SetNext(GameState::Kind::Play);
}

void TakeOffTireGame::OnPlayState() {
    _tireCam->SetTireZoom([this] {
        _tutorial->Show();
        _tool->Object()->SetActive(true);
        _tool->TurnOn();
    });
}

void TakeOffTireGame::OnNutCount() {
    nutCounter += 1;
    // Tested for equality, so that success is requested once, at the fifth nut.
    if (nutCounter == NutCount) {
        State.SetNext(GameState::Kind::Success);
    }
}

void TakeOffTireGame::OnSuccessState() {
    _emotion->SetPosition(TakeOffEmotePlace);
    _emotion->Play(EmotionType::Like, EmoteSpeed, [this] {
        _tool->Mover()->CanTouch = false;
        _tool->Object()->SetActive(false);
        _tireCam->SetTireCam([this] { screenOut(); });
    });
}

void TakeOffTireGame::screenOut() {
    screenOutAsync().Forget();
}

Task<> TakeOffTireGame::screenOutAsync() {
    // The wheel's move may outlive this game when the level is torn down: it must not reach into this frame.
    const auto hasEnded = std::make_shared<bool>(false);
    _takeOffTire->ScreenOut([hasEnded] { *hasEnded = true; });
    // Looks at the flag once a step until both legs of the wheel's move are over, about 1.7
    // seconds.
    while (!*hasEnded) {
        co_await NextStep();
    }
    OnGameEnd.Emit(true);
}

} // namespace Pellbrook::ChangeTire::Inner
