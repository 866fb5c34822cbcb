/*
 * Runs the card payment as one small game, in the order start, play, success. Starting shows the
 * customer, sets up the terminal and subscribes to its signals; playing waits for the camera
 * before it makes the keys live. From then on the terminal drives the game: its signals move the
 * hint, hide it before the swipe and lead to success.
 */
#include "shop/store/creditcard/credit_card_game.h"

#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/ui/rect_transform.h"
#include "shop/store/creditcard/credit_card_system.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"

namespace Pellbrook::ConvenienceStore::Inner {
namespace {

constexpr float HintLockSeconds = 0.25f;
const Vec2 NumberHintOffset{100, -60};
const Vec2 EnterHintOffset{100, -100};
constexpr float EnterHintDelay = 0.5f;
constexpr float EndDelay = 0.5f;

} // namespace

void CreditCardGame::OnStartState() {
    if (_sizeBoard) {
        _sizeBoard->SetActive(false);
    }
    _cardSystem->Object()->SetActive(true);
    _actor->ShowModel(Data->CustomerSkin());
    _cardSystem->Init(Data->Price());
    _cardSystem->OnPushNumberComplete.Subscribe(this, [this] { OnPushNumberFinished().Forget(); });
    _cardSystem->OnCompleted.Subscribe(this, [this] { State.SetNext(GameState::Kind::Success); });
    _cardSystem->OnPreCardSlash.Subscribe(this, [this] { _tutorial->Hide(); });
    State.SetNext(GameState::Kind::Play);
}

void CreditCardGame::ShowHintAt(Vec2 point) {
    _tutorial->Show();
    _tutorial->SetLockTime(HintLockSeconds);
    _tutorialContent->SetAnchoredPosition(point);
}

Task<> CreditCardGame::OnPlayAsync() {
    _actor->Pay([this] { _cardSystem->ShowCard(); }, {});
    co_await _cvsCam->SetCardScannerCam();
    // The key's place is projected through the camera, so this waits for the shot to settle; a
    // point taken earlier would miss the key.
    ShowHintAt(_cardSystem->GetNumberPosition(_tutorialContent, _cvsCam->MainCamera()) + NumberHintOffset);
    _cardSystem->Play();
}

Task<> CreditCardGame::OnPushNumberFinished() {
    co_await Delay(EnterHintDelay);
    // Enter is already live during the delay, so a quick player may have paid by now; the hint
    // must not come back over the swipe.
    if (!_cardSystem->IsSuccess()) {
        ShowHintAt(_cardSystem->GetEnterPosition(_tutorialContent, _cvsCam->MainCamera()) + EnterHintOffset);
    }
}

Task<> CreditCardGame::OnSuccessAsync() {
    co_await Delay(EndDelay);
    GameEnd(true);
}

} // namespace Pellbrook::ConvenienceStore::Inner
