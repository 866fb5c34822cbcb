/*
 * Runs the refuelling level as a chain of steps counted in Progress. Initialize subscribes to it
 * and sets up the car, the filler and the camera; GameStart then adds 1, and from there on each
 * step adds 1 when its work is done, which calls up the next. A step may last many frames:
 * CheckTouch polls the pointer until the tank is filled past the lowest band and the finger lifts,
 * and the later steps wait for the emotion, the camera and the drive. The last one leaves Progress
 * at 6, above GameClear, which completes the level.
 */
#include "forecourt/refueling/refueling_game_controller.h"

#include "core/actors/customer_car.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/dolly_cart.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "forecourt/refueling/refueling_cam.h"
#include "forecourt/refueling/refueling_meter.h"
#include "forecourt/refueling/refueling_point.h"

namespace Pellbrook::Refueling {
namespace {

const Vec3 CameraFromCarFiller{-0.8f, 0, 0};
const Vec3 CameraFromMotorcycleFiller{0, 0.75f, 0.35f};

constexpr float HintLockSeconds = 1;
/// After a lift that only paused the fuel.
constexpr float HintDelaySeconds = 1;

constexpr float TurnSeconds = 1;
// Outlasts the blend by 0.2 seconds, so that the driver's clip starts after the camera has
// finished turning.
constexpr float TurnAndSettleSeconds = 1.2f;
constexpr float FadeSeconds = 0.5f;
constexpr float DarkSeconds = 0.25f;

/// In the path's units a second.
constexpr float DriveSpeed = 2;
// At DriveSpeed the car covers 2 x 1.5 = 3 path units before it is removed.
constexpr float DriveSeconds = 1.5f;

} // namespace

// A new motorcycle skin needs a case here, or seatRider passes a null clip to the rider's player.
ClipPtr RefuelingGameFields::RiderIdleClip::GetClip(CarSkinId skinId) const {
    switch (skinId) {
    case CarSkinId::MotorcycleBigCruiser:
        return Sit01;
    case CarSkinId::MotorcycleCruiser:
        return Sit02;
    case CarSkinId::MotorcycleNakedWhite:
        return Sit03;
    default:
        return nullptr;
    }
}

Ref<Camera> RefuelingGameController::GetMainCamera() const {
    return _refuelingCam->MainCamera();
}

void RefuelingGameController::OnDestroy() {
    _refuelingCam->Dispose();
}

// The subscription is in place before GameStart adds the first step. takeCar has to run before the
// rest, because placeFillingPoint reads Car and IsMotorcycle, and the choice of shot depends on
// IsMotorcycle too.
void RefuelingGameController::Initialize() {
    Progress.DelayFrame().Subscribe(this, [this](int progress) { OnChangeState(progress); });
    takeCar();
    placeFillingPoint();
    RefuelingPoint = _refuelingPoint->Get<Refueling::RefuelingPoint>();
    if (IsMotorcycle) {
        _refuelingCam->ChangeVcamRefuelForMotorcycle();
    } else {
        _refuelingCam->ChangeVcamRefuel();
    }
    // The flight into the level reads the camera next, and would end with a jump if the shot took over only then.
    _refuelingCam->Brain()->CutNow();
}

void RefuelingGameController::takeCar() {
    Car = CustomerCar::HandedOnOr(_defaultCar);
    Car->PlayMessage(EmojiType::None);
    // The car rides on the cart from here on, so driveOff only has to move the cart.
    Car->Object()->SetParent(_dollyCart->Object());
    Driver = Car->CustomerSkin();
    IsMotorcycle = Car->IsMotorcycle();
    if (IsMotorcycle) {
        // The rider stays hidden during the filling; seatRider switches the object on again while
        // the screen is dark.
        Driver->Object()->SetActive(false);
    }
}

// If GlobalObjectManager holds a nozzle, the filler and the camera are placed by the point under
// it. Otherwise the car skin names the spot, and the camera is not moved here.
void RefuelingGameController::placeFillingPoint() {
    const ObjectRef nozzle = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingNozzle);
    if (!nozzle) {
        _refuelingPoint->SetPosition(Car->CarSkin()->CarSkinRoot()->RefuelingPoint());
        return;
    }
    const ObjectRef port = nozzle->Find("RefuelingPoint");
    // The nozzle's point has a GasBox of its own, so it is switched off where this level's filler
    // takes its place.
    port->SetActive(false);
    _refuelingPoint->Find("GasBox")->SetLocalRotation(port->Find("GasBox")->LocalRotation());
    _refuelingPoint->SetPosition(port->Position());
    GetMainCamera()->Object()->SetPosition(port->Position() +
                                           (IsMotorcycle ? CameraFromMotorcycleFiller : CameraFromCarFiller));
}

void RefuelingGameController::OnChangeState(int progress) {
    switch (static_cast<State>(progress)) {
    case State::Start:
        prepare();
        break;
    case State::Play:
        beginFilling();
        break;
    case State::CheckMeter:
        _tutorial->Hide();
        _refuelingMeter->Reposition();
        ShowEmote();
        break;
    case State::MoveCarPosition:
        GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::RefuelingNozzle);
        GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::RefuelingBtnTable);
        MoveToCar([this] { Progress.Add(1); }).Forget();
        break;
    case State::Success:
        driveOff().Forget();
        break;
    // None, and the 6 that driveOff leaves behind, call for no work.
    default:
        break;
    }
}

void RefuelingGameController::prepare() {
    Driver->ClipPlayer()->Play(_idle);
    // Without a record the meter keeps its own two seconds to full, and the bands stay as its
    // images have them.
    if (const auto record = LevelDataAs<RefuelingData>()) {
        _refuelingMeter->Init(*record);
    }
    Progress.Add(1);
}

void RefuelingGameController::beginFilling() {
    const auto invite = [this](Ref<RefuelingMeter> /*meter*/) {
        _tutorial->SetLockTime(HintLockSeconds);
        _tutorial->Show();
        CanTouch = true;
    };
    _refuelingMeter->Show(invite).Forget();
    // Started at once, but it idles until the invite sets CanTouch.
    CheckTouch().Forget();
}

// Each frame handles the press, the overflow and the lift in that order, then looks whether the
// step is over. Lifting in the lowest band is only a pause, and the next press goes on from the
// same fill. With a BadRange of 0.4, a lift at 0.35 pauses, while one at 0.45 ends the filling.
Task<> RefuelingGameController::CheckTouch() {
    while (!CanTouch) {
        co_await NextStep();
    }
    float hintTimer = 0;
    // The invite has shown the hint already, so the timer waits for the first pausing lift.
    bool isHintShown = true;
    while (CanTouch) {
        if (!isHintShown && hintTimer > HintDelaySeconds) {
            _tutorial->Show();
            hintTimer = 0;
            isHintShown = true;
        }
        if (Pointer::WentDown()) {
            _refuelingMeter->Play();
        }
        // True in each frame with a full gauge. PlayIfIdle leaves a running splash alone and
        // starts another when it has ended, so the splashing lasts as long as the hold.
        if (_refuelingMeter->IsOverflow()) {
            RefuelingPoint->PlayOverFlow();
        }
        if (Pointer::WentUp()) {
            _refuelingMeter->Stop();
            if (_refuelingMeter->GetResult() != EmotionType::Smile) {
                CanTouch = false;
                Progress.Add(1);
            }
            isHintShown = false;
        }
        // Progress itself is raised at once and only its handler comes a frame later, so a lift
        // that ends the filling leaves the loop in the same frame.
        if (Progress.Value() > static_cast<int>(State::Play)) {
            _tutorial->Hide();
            co_return;
        }
        if (!isHintShown) {
            hintTimer += Time::Delta();
        }
        co_await NextStep();
    }
}

void RefuelingGameController::ShowEmote() {
    _emotion->SetPosition(_emotePoint1);
    // The result has to be read before ResetMeter, which puts the fill back to 0.1; with the
    // default bands that would read as Smile whatever the player did.
    _emotion->Play(_refuelingMeter->GetResult(), [this] { Progress.Add(1); });
    _refuelingMeter->ResetMeter();
}

Task<> RefuelingGameController::MoveToCar(std::function<void()> callback) {
    co_await (IsMotorcycle ? seatRider() : turnToCar());
    callback();
}

Task<> RefuelingGameController::turnToCar() {
    _refuelingPoint->SetActive(false);
    // The blend is set before the shots are switched, because the switch is what starts the turn.
    _refuelingCam->Brain()->SetDefaultBlend({BlendStyle::EaseInOut, TurnSeconds});
    _refuelingCam->VCam().VcamRefuel->SetEnabled(false);
    _refuelingCam->VCam().VcamCar->SetEnabled(true);
    co_await Delay(TurnAndSettleSeconds);
    Driver->ClipPlayer()->Play(_good);
}

// Hiding the filler, seating the rider and changing the shot all happen between the two fades,
// where the player can't see them jump.
Task<> RefuelingGameController::seatRider() {
    co_await FadeOut();
    _refuelingPoint->SetActive(false);
    Driver->Object()->SetActive(true);
    Driver->ClipPlayer()->Play(_rideIdles.GetClip(Car->CarSkinId()));
    _refuelingCam->ChangeVcamCar();
    co_await Delay(DarkSeconds);
    co_await FadeIn();
}

Task<> RefuelingGameController::driveOff() {
    _dollyCart->SetPath(_carPath);
    _dollyCart->SetSpeed(DriveSpeed);
    co_await Delay(DriveSeconds);
    GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::RefuelingCar);
    Progress.Add(1);
}

Task<> RefuelingGameController::Fade(float alpha, float duration) {
    const Tween fading = UiTween::Fade(_fade, alpha, duration).Eased(Ease::Linear);
    while (!fading.IsComplete()) {
        co_await NextStep();
    }
}

// The image is enabled before its alpha rises, and FadeIn disables it only after the alpha is back
// at 0, so neither end of the fade is cut off.
Task<> RefuelingGameController::FadeOut() {
    _fade->SetEnabled(true);
    co_await Fade(1, FadeSeconds);
}

Task<> RefuelingGameController::FadeIn() {
    co_await Fade(0, FadeSeconds);
    _fade->SetEnabled(false);
}

} // namespace Pellbrook::Refueling
