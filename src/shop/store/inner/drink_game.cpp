/*
 * Lets the player fill a cup by holding the pointer and then hands it to the customer. Starting
 * records the full level of the drink, lowers it to the empty one and switches the camera, whose
 * callback begins play. The pouring loop raises _coffRatio frame by frame until the cup is full or
 * is let go with enough in it. The hand-over then runs on fixed delays and leads to success.
 */
#include "shop/store/inner/drink_game.h"

#include "core/actors/customer_message.h"
#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/input/pointer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "services/device/haptics.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/pos/pos_display.h"

namespace Pellbrook::ConvenienceStore::Inner {
namespace {

constexpr float CameraChangeSeconds = 0.25f;
constexpr float CupSetOffSeconds = 0.5f;
constexpr float CustomerViewSeconds = 1.5f;

} // namespace

void DrinkGame::OnStartState() {
    for (const ObjectRef& object : _unactiveObj) {
        object->SetActive(false);
    }
    _inCoff->SetActive(false);
    _coffWavePS->Object()->SetActive(false);
    _changeDirection->Object()->SetActive(false);
    if (Data) {
        _actor->ShowModel(Data->CustomerSkin());
    }
    startAsync().Forget();
}

Task<> DrinkGame::startAsync() {
    co_await NextFrame();
    // The surface starts in its full pose, which must be saved before the next lines move it down
    // to the empty one.
    _coffUpScaleMax = _coffUp->LocalScale();
    _coffUpPosMax = _coffUp->Position();
    _coffUp->SetLocalScale(_coffDown->LocalScale());
    _coffUp->SetPosition(_coffDown->Position());
    _cvsCam->SetDrinkCam([this] { State.SetNext(GameState::Kind::Play); });
}

Task<> DrinkGame::pourAsync() {
    _tutorial->Show();
    _tutorial->SetLockTime(HintLockSeconds);
    while (true) {
        if (Pointer::IsHeld()) {
            pour();
            if (_coffRatio >= 1) {
                break;
            }
        } else {
            stopStream();
            // Enough drink ends the pouring only on release; while the pointer is held, it goes on
            // to a ratio of 1. Letting go too early merely pauses it.
            if (_coffRatio >= EnoughFill) {
                break;
            }
        }
        co_await NextFrame();
    }
    co_await handOverAsync();
}

void DrinkGame::pour() {
    Haptics::Play(HapticPattern::MediumImpact);
    // Repeated each frame because stopStream may have turned emission and the wave off during a
    // pause.
    _coffPS->Object()->SetActive(true);
    _coffPS->SetEmits(true);
    _coffWavePS->Object()->SetActive(true);
    _coffRatio += PourRate * Time::Delta();

    // The last frame can overshoot: a ratio of 1.03 is drawn as 1, so the surface stays at its
    // full pose. At 0.5 it lies halfway between the two.
    const float fill = std::clamp(_coffRatio, 0.0f, 1.0f);
    _coffUp->SetLocalScale(Lerp(_coffDown->LocalScale(), _coffUpScaleMax, fill));
    _coffUp->SetPosition(Lerp(_coffDown->Position(), _coffUpPosMax, fill));
    _inCoff->SetActive(true);
    if (_coffRatio >= EnoughFill) {
        _lineMeshRenderer->Overrides().SetColor(MaterialKeys::Tint, MarkAtEnough);
    }
}

void DrinkGame::stopStream() {
    _coffPS->SetEmits(false);
    _coffWavePS->Stop();
    _coffWavePS->Object()->SetActive(false);
}

Task<> DrinkGame::handOverAsync() {
    _coffPS->Object()->SetActive(false);
    _coffWavePS->Stop();
    _coffWavePS->Object()->SetActive(false);
    _cm->Hide();
    _drinkSizeObj->SetActive(false);
    _creditCardObj->SetActive(false);

    _cvsCam->SetDrinkMoveCam({});
    co_await Delay(CameraChangeSeconds);
    _lineMeshRenderer->Object()->SetActive(false);
    Tween::Move(_coffCup, _watasuPos->Position(), HandOverSeconds);
    co_await Delay(CupSetOffSeconds);
    _cvsCam->SetDrinkCustomerCam(false, {});
    // These 1.5 s outlast the camera's wait of 1.25 s, so the view has had time to settle when the
    // success state projects the face onto the screen. Shortening them could misplace the emotion.
    co_await Delay(CustomerViewSeconds);
    State.SetNext(GameState::Kind::Success);
}

void DrinkGame::OnSuccessState() {
    if (Data) {
        _display->Init(Data->Price());
    }
    _emotion->SetScreenPoint(_cvsCam->MainCamera(), _actor->GetFacePoint());
    // The game ends only when the smile calls back, not on entering the state.
    _emotion->Play(EmotionType::Smile, [this] { GameEnd(true); });
}

} // namespace Pellbrook::ConvenienceStore::Inner
