/*
 * Keeps what is seen in step with the level's own state, which it reads through `_level`. The
 * customer is rebuilt on demand, the glow is worked out anew at each late update, and the
 * hand-over is a coroutine started once, on creation, that waits for the level to reach each
 * stage.
 */
#include "content/levels/cash/change_staging.h"

#include "content/levels/cash/change_customer.h"
#include "content/levels/cash/hand_money_rig.h"
#include "content/levels/cash/till_cabinet.h"
#include "forecourt/coming/customers_car.h"
#include "shop/change/change_dollar_pocket.h"
#include "shop/change/change_money.h"
#include "shop/change/change_register.h"

namespace Pellbrook::Content {
namespace {

using Change::ChangeGameController;

constexpr float DrawerSeconds = 0.45f;
constexpr float PocketingSeconds = 0.2f;

} // namespace

void ChangeStaging::Dress(Day::DayCustomer customer) {
    const RigModels models{.Car = customer.Car, .Customer = customer.Customer};
    // A customer with the models already shown keeps the car that stands there, but still rolls in
    // below.
    if (models.Car != _dressedAs.Car || models.Customer != _dressedAs.Customer) {
        _level->_defaultCar->Object()->Destroy();
        // The level's reference must be renewed at once: the old car is destroyed, and the roll-in
        // reads its parent from here.
        _level->_defaultCar = ChangeCustomer(Builder(Object()), models);
        _dressedAs = models;
    }
    RollInToPump(_level->_defaultCar->_carParent);
}

void ChangeStaging::OnCreate() {
    const Ref<Change::ChangeMoney> tray = _level->_changeMoney;
    tray->OnChangeAmount.Subscribe(this, [this, tray] { RingUp(_twinkle, _cashRegister, tray->Object()->Position()); });
    handOverAsync().Forget();
}

void ChangeStaging::OnLateUpdate() {
    const auto hasTarget = [](const Ref<Change::ChangeDollarPocket>& pocket) { return pocket->TargetPoint != nullptr; };
    _trayGlow->SetActive(std::ranges::any_of(_level->_register->_dollarPockets, hasTarget));
}

Task<> ChangeStaging::handOverAsync() {
    co_await WaitUntil([this] { return _level->CurrentState.Value() == ChangeGameController::State::GiveChange; });
    // Not awaited, so the drawer shuts while the wait for the bill goes on.
    Tween::LocalMove(_drawer, TillCabinet::DrawerShut, DrawerSeconds).Eased(Ease::InBack);

    const Ref<Prepaid::HandMoney> money = _level->_handMoney;
    co_await WaitUntil([money] { return static_cast<bool>(money->Dollar); });
    // The single bill now stands for the stack, which would otherwise be seen beside it.
    _level->_changeMoney->_dollarsParent->SetActive(false);

    const Vec3 onTray = money->Object()->Position();
    // A change of place is the sign that the hand-over has begun, so the starting point is noted
    // before the wait.
    co_await WaitUntil([money, onTray] { return money->Object()->Position() != onTray; });
    CarriedBill::FlutterToHand(money, ChangeGameController::HandOverSeconds);
    co_await Delay(ChangeGameController::HandOverSeconds);

    _twinkle->Object()->SetPosition(money->Dollar->Position());
    _twinkle->Restart();
    // Shrinks the money's own object and not the carrier below it, whose scale the flutter sets.
    Tween::Scale(money->Object(), 0, PocketingSeconds).Eased(Ease::InQuad);
}

} // namespace Pellbrook::Content
