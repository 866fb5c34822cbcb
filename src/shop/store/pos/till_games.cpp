/*
 * Drives a till round through its states. Start sets the scene for the mode and goes straight on
 * to play, which runs as a coroutine: it waits for the till system to be complete, stops it and
 * moves on to success. The subclass supplies the mode and the ending.
 */
#include "shop/store/pos/till_games.h"

#include "core/actors/emotion.h"
#include "engine/ui/canvas_group.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/pos/pos_system.h"

namespace Pellbrook::ConvenienceStore::Inner {
namespace {

/// Where the customer stands at the till, along the counter.
constexpr float TillX = 0.2f;

} // namespace

void TillGame::OnStartState() {
    _blocker->SetActive(false);
    _barcodeScanner->SetActive(false);
    _actor->ShowModel(Data->CustomerSkin());
    _changeDirection->SetActive(Mode() == Pos::PosMode::Change);
    State.SetNext(GameState::Kind::Play);
}

void TillGame::OnPlayState() {
    PlayAsync().Forget();
}

Task<> TillGame::PlayAsync() {
    // The loop below polls without waiting for these callbacks, so IsComplete may be asked before
    // Init has run.
    _cvsCam->SetRegisterCam([this] { _actor->Walk(TillX, [this] { RunPosSystem(); }); });
    while (!_pos->IsComplete()) {
        co_await NextStep();
    }
    _pos->Stop();
    State.SetNext(GameState::Kind::Success);
}

void TillGame::RunPosSystem() {
    _pos->Init(Mode(), *Data, _tutorial);
    _pos->Play(_actor);
}

void ChangeGame::OnSuccessState() {
    _changeAreaMark->SetAlpha(0);
    _cvsCam->SetCustomerCam([this] {
        _emotion->SetScreenPoint(_cvsCam->MainCamera(), _actor->GetFacePoint());
        _emotion->Play(EmotionType::Smile, [this] { GameEnd(true); });
    });
}

} // namespace Pellbrook::ConvenienceStore::Inner
