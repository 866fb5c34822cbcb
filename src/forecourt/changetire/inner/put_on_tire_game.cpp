/*
 * Brings the new wheel in, zooms to the hub and only then gives the player the wrench. Each
 * finished nut is counted, and the fifth moves the state to success. From there the wheel's
 * finishing show and the emote run together, and the emote's callback reports the end of the game.
 */
#include "forecourt/changetire/inner/put_on_tire_game.h"

#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "forecourt/changetire/change_tire_cam.h"
#include "forecourt/changetire/inner/emote_places.h"
#include "forecourt/changetire/put_on_tire.h"
#include "forecourt/changetire/tool.h"

namespace Pellbrook::ChangeTire::Inner {

void PutOnTireGame::OnStartState() {
    _tool->OnNutProcessed.Subscribe(this, [this](Unit) { OnNutCount(); });
    _tool->ChangeMode(Tool::Mode::PutOn);
    _tool->Object()->SetActive(false);
    State.SetNext(GameState::Kind::Play);
}

void PutOnTireGame::OnPlayState() {
    ScreenInTire().Forget();
}

Task<> PutOnTireGame::ScreenInTire() {
    _putOnTire->Object()->SetActive(true);
    // Not awaited, so the moves overlap: the wheel needs two legs of 0.85 seconds, 1.7 in all,
    // while the wrench appears after 0.5 + 1.6 = 2.1 seconds, with the wheel in place.
    _putOnTire->ScreenIn().Forget();
    co_await Delay(BeforeZoomSeconds);
    _tireCam->SetTireZoom([this] {
        _tutorial->SetLockTime(HintLockSeconds);
        _tutorial->Show();
        _tool->Object()->SetActive(true);
        _tool->TurnOn();
    });
}

void PutOnTireGame::OnNutCount() {
    nutCounter += 1;
    if (nutCounter == NutCount) {
        State.SetNext(GameState::Kind::Success);
    }
}

void PutOnTireGame::OnSuccessState() {
    // The wrench has just allowed touch again before announcing the last nut, so it is taken away
    // here.
    _tool->Mover()->CanTouch = false;
    _tool->Object()->SetActive(false);
    RepairCheck().Forget();
    _tireCam->SetTireEnd(nullptr);
}

Task<> PutOnTireGame::RepairCheck() {
    co_await Delay(BeforeRepairSeconds);
    _putOnTire->RepairCompleted().Forget();
    _emotion->SetPosition(PutOnEmotePlace);
    _emotion->Play(EmotionType::Like, EmoteSpeed, [this] { OnGameEnd.Emit(true); });
}

} // namespace Pellbrook::ChangeTire::Inner
