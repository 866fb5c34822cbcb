/*
 * Runs the level as a chain of stages held in `Progress`. Each new value starts its stage's
 * coroutine a frame later, and each stage ends by raising the value by one. Start sets the scene
 * and brings the money to the counter, play waits for the till's count, and end settles who keeps
 * the button table. The last step takes `Progress` past `GameClear`, which completes the level.
 */
#include "shop/prepaid/prepaid_game_controller.h"

#include "core/actors/customer_car.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/virtual_camera.h"
#include "shop/prepaid/hand_money.h"
#include "shop/prepaid/received_dollars.h"
#include "shop/prepaid/received_money.h"
#include "shop/prepaid/register.h"

namespace Pellbrook::Prepaid {
namespace {

constexpr float PayFadeSeconds = 0.15f;
/// The share of the pay clip after which the money shows in the hand.
constexpr float MoneyShowsAt = 0.8f;
constexpr float CameraMoveSeconds = 1;
constexpr float EmoteSpeed = 1.35f;

} // namespace

ClipPtr PayAnimationClips::For(CarSkinId vehicle) const {
    switch (vehicle) {
    case CarSkinId::MotorcycleBigCruiser:
        return PayOnRide01;
    case CarSkinId::MotorcycleCruiser:
        return PayOnRide02;
    case CarSkinId::MotorcycleNakedWhite:
        return PayOnRide03;
    default:
        return PayOnDrive;
    }
}

void PrepaidGameController::OnAwake() {
    Progress.DelayFrame().Subscribe(this, [this](int progress) { enterStage(static_cast<Stage>(progress)); });
}

void PrepaidGameController::OnStart() {
    Progress.Add(1);
}

// The value after `End` matches no branch, so the chain stops there.
void PrepaidGameController::enterStage(Stage stage) {
    if (stage == Stage::Start) {
        startAsync().Forget();
    } else if (stage == Stage::Play) {
        playAsync().Forget();
    } else if (stage == Stage::End) {
        endAsync().Forget();
    }
}

void PrepaidGameController::setUp() {
    Data = LevelDataAs<PrepaidData>();
    // The goal of the play stage: one $10 and two $1 make 1200 cents.
    TotalAmount = MoneyAmountCalculator::AllSum(Data->Received);
    _register->Init(Data->Register);
    _receivedMoney->Init(Data->Received);

    BtnTable = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingBtnTable);
    // The level's own table shows only if none was handed on, so that there are never two.
    _btnTable->SetActive(!BtnTable);

    Car = CustomerCar::HandedOnOr(_defaultCar);
    // The nozzle level leaves a motorcycle's rider hidden, and a hidden figure plays no clip.
    Car->CustomerSkin()->Object()->SetActive(true);
}

Task<> PrepaidGameController::startAsync() {
    setUp();
    const Playback paying = Car->CustomerSkin()->ClipPlayer()->Play(_payClips.For(Car->CarSkinId()), PayFadeSeconds);
    co_await paying.At(MoneyShowsAt, this, [this] { _handMoney->SetMoney(Data->Received); });
    co_await _handMoney->MoveToMoneyPoint();

    _vcamRegister->SetEnabled(true);
    co_await Delay(CameraMoveSeconds);
    // The callback raises `Progress` before the hint is shown, but the play stage starts a frame
    // later and so finds the hint in place.
    _receivedMoney->PutPosition([this] { Progress.Add(1); });
}

Task<> PrepaidGameController::playAsync() {
    _receivedMoney->_dollers->SetPlayMode();
    // `Value` changes only when a count-up has ended, so play lasts until the screen has finished
    // counting the last bill.
    while (_register->Value() < TotalAmount) {
        co_await NextStep();
    }
    _receivedMoney->_dollers->HideTutorial();
    Progress.Add(1);
}

Task<> PrepaidGameController::endAsync() {
    handOnButtonTable();
    co_await _emotion->Play(EmotionType::Like, EmoteSpeed);
    Progress.Add(1);
}

void PrepaidGameController::handOnButtonTable() {
    GlobalObjectManager& registry = GlobalObjectManager::Instance();
    // Without the flag, the registered table is destroyed. With it, a table that is still
    // registered stays as it is, and only an empty entry is filled.
    if (!Data->RegsterBtnTable) {
        registry.DestroyTransform(GlobalObjectName::RefuelingBtnTable);
    } else if (!registry.GetTransform(GlobalObjectName::RefuelingBtnTable)) {
        registry.RegisterTransform(GlobalObjectName::RefuelingBtnTable, BtnTable ? BtnTable : _btnTable);
    }
}

} // namespace Pellbrook::Prepaid
