/*
 * Runs the change level as a chain of states. A value set in NextState is handled a frame later
 * and copied to CurrentState, whose handler runs another frame later and starts that state's work.
 * Start prepares the scene, Play polls the register, GiveChange hands over the money, and End
 * shows the reaction and sends the car off. The asynchronous steps move the chain on by setting
 * NextState when they finish.
 */
#include "shop/change/change_game_controller.h"

#include "core/actors/emotion.h"
#include "core/level/evaluation.h"
#include "core/level/global_object_manager.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/every_update.h"
#include "forecourt/coming/customers_car.h"
#include "forecourt/coming/driver.h"
#include "shop/change/change_money.h"
#include "shop/change/change_register.h"
#include "shop/prepaid/hand_money.h"

namespace Pellbrook::Change {
namespace {

constexpr std::string_view DriverPath = "CarPosition/DriverPosition";
constexpr float PickUpSeconds = 0.2f;
constexpr float CameraMoveSeconds = 1;

EmotionType emoteFor(int stars) {
    switch (stars) {
    case 1:
        return EmotionType::Smile;
    case 2:
        return EmotionType::Wink;
    case 3:
        return EmotionType::Star;
    // Any count outside 1 to 3, such as 0.
    default:
        return EmotionType::Angly;
    }
}

} // namespace

Day::DayCustomer ChangeGameController::CustomerFor(const ChangeData* data, const Day::DayCustomize* day) {
    // A visitor without a car is passed over, since this level needs one to drive away. With
    // neither a usable visitor nor a record, the result is a default customer.
    if (day && day->Customer() && day->Customer()->Car != CarSkinId::None) {
        return *day->Customer();
    }
    return data ? data->Customer : Day::DayCustomer();
}

void ChangeGameController::OnAwake() {
    _customer = CustomerFor(LevelDataAs<ChangeData>().get(), DayCustomize.get());
    if (_wardrobe) {
        _wardrobe->Dress(_customer);
    }
    CurrentState.DelayFrame().Subscribe(this, [this](State state) { CheckCurrentState(state); });
    NextState.DelayFrame().Subscribe(this, [this](State state) { CheckNextState(state); });
    IsSuccess.Subscribe(this, [this](bool isSuccess) {
        if (isSuccess) {
            OnSuccess().Forget();
        }
    });
}

void ChangeGameController::OnStart() {
    NextState.Set(State::Start);
}

void ChangeGameController::CheckNextState(State state) {
    if (state == State::Start) {
        // Has to run before Play is reached: Play succeeds once the register's value is 0 or less,
        // so the amount due must be in place by then.
        setUp();
    }
    if (state != State::None) {
        CurrentState.Set(state);
    }
}

void ChangeGameController::CheckCurrentState(State state) {
    switch (state) {
    case State::None:
        break;
    case State::Start:
        NextState.Set(State::Play);
        break;
    case State::Play:
        watchForSuccess();
        break;
    case State::GiveChange:
        Give().Forget();
        break;
    case State::End:
        endAsync().Forget();
        break;
    }
}

void ChangeGameController::setUp() {
    _vcamRegister->SetEnabled(true);
    _vcamCustomer->SetEnabled(false);
    GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::RefuelingBtnTable);
    _btnTable->SetActive(true);

    Car = takeCar();
    // Looked up only after takeCar, which decides whose car, and so whose driver, is used.
    Driver = Car->Object()->Find(DriverPath)->GetInChildren<Coming::Driver>();
    Driver->PlayIdle();
    if (const auto data = LevelDataAs<ChangeData>()) {
        // The record counts dollars and the register cents: a change due of 7 goes in as 700.
        _register->Init(data->ChangeAmount * Prepaid::CentsPerDollar, data->Register);
    }
}

Ref<Coming::CustomersCar> ChangeGameController::takeCar() {
    const ObjectRef handedOn = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingCar);
    if (!handedOn) {
        _defaultCar->Object()->SetActive(true);
        return _defaultCar;
    }
    _defaultCar->Object()->Destroy();
    const ObjectRef copy = handedOn->Copy(handedOn->Parent());
    // The copy was made beside the original, so keeping the world pose leaves it standing exactly
    // where the player last saw the car.
    copy->SetParent(_carPosition, Keep::WorldPose);
    // Only hidden here; endAsync destroys it through its global name.
    handedOn->SetActive(false);
    copy->SetActive(true);
    return copy->Get<Coming::CustomersCar>();
}

void ChangeGameController::watchForSuccess() {
    // Value is what the display shows, not what is truly due. After the last bill lands, success
    // therefore waits until the count-down has visibly reached 0.
    UpdateObservable = EveryUpdate(Object()).Subscribe(this, [this] { IsSuccess.Set(_register->Value() <= 0); });
}

Task<> ChangeGameController::OnSuccess() {
    Evaluation::Good();
    // Stops the polling before the first wait, so the register is no longer checked while the
    // emote plays.
    UpdateObservable.Dispose();
    _emotion->SetPosition(_emotePoint1);
    co_await _emotion->Play(EmotionType::Like);
    NextState.Set(State::GiveChange);
}

Task<> ChangeGameController::Give() {
    co_await Driver->PlayPay();
    // Filled from the tray, so the hand holds the very bills that the player chose.
    _handMoney->SetMoney(_changeMoney->ToData());
    co_await Delay(PickUpSeconds);

    _vcamRegister->SetEnabled(false);
    _vcamCustomer->SetEnabled(true);
    co_await Delay(CameraMoveSeconds);

    // The hand's position is read once, as the move starts. The driver goes back to idle only
    // after the money has arrived, so the hand is not sent away from that point.
    co_await Tween::Move(_handMoney->Object(), Driver->Hand()->Position(), HandOverSeconds);
    co_await Driver->PlayIdle();
    _handMoney->Object()->SetActive(false);
    NextState.Set(State::End);
}

Task<> ChangeGameController::endAsync() {
    _emotion->SetPosition(_emotePoint2);
    co_await _emotion->Play(emoteFor(Evaluation::StarCount()));

    // The hidden original from takeCar; the copy is a separate object and still has to drive away.
    GlobalObjectManager::Instance().DestroyTransform(GlobalObjectName::RefuelingCar);
    // From here IsLevelCompleted answers true, which is after the final emote and before the car
    // leaves.
    Progress = 1;
    _register->ShowSuccess();
    Car->IsSuccess = true;
    Car->Leave({});
}

} // namespace Pellbrook::Change
