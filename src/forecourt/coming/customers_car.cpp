/*
 * Plays one customer's visit in three calls that each start a coroutine: `Coming`, `CheckOrder`
 * and `Leave`. `Init` must come first, since the arrival builds the car and driver from `Setting`.
 * The verdict that `CheckOrder` leaves in `IsSuccess` decides how the driver takes leave; it
 * starts out false, which means displeasure.
 */
#include "forecourt/coming/customers_car.h"

#include "core/localization/localization_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "forecourt/coming/drive_path.h"
#include "forecourt/coming/driver.h"
#include "forecourt/coming/gas_selector.h"

namespace Pellbrook::Coming {
namespace {

constexpr float ArrivalSeconds = 1.7f;
/// For the whole way out, however long it is.
constexpr float WayOutSeconds = 20;
constexpr float LookAheadShare = 0.05f;
constexpr float FarewellSeconds = 1;

} // namespace

std::string CustomersCarSetting::Message() const {
    const std::string localized = Localize(_key);
    return localized.empty() ? _message : localized;
}

void CustomersCar::Init(CustomersCarSetting setting) {
    Setting = std::move(setting);
    _driverCanvas->SetEnabled(false);
    _driverMessage->SetText(Setting.Message());
}

void CustomersCar::Coming(std::function<void()> callback) {
    arriveAsync(std::move(callback)).Forget();
}

Task<> CustomersCar::arriveAsync(std::function<void()> callback) {
    _carParent->SetPosition(_path->Nodes().at(DrivePath::StartNode)->Position());
    Setting._car.Instantiate(_carParent);
    _driver = Setting._driver.Instantiate(_driverParent)->Get<Driver>();
    _driver->PlayIdle();
    co_await Tween::Move(_carParent, _path->Nodes().at(DrivePath::StopNode)->Position(), ArrivalSeconds);
    co_await _driver->PlayNod();
    // Shown only when the nod has played out, so the request does not appear over a moving car.
    _driverCanvas->SetEnabled(true);
    callback();
}

void CustomersCar::CheckOrder(Ref<GasSelector> selector, std::function<void()> callback) {
    checkOrderAsync(selector, std::move(callback)).Forget();
}

Task<> CustomersCar::checkOrderAsync(Ref<GasSelector> selector, std::function<void()> callback) {
    // A grade chosen before the call is judged at once, without a wait.
    while (selector->Kind == GasKind::None) {
        co_await NextStep();
    }
    IsSuccess = selector->Kind == Setting.Order();
    _driverCanvas->SetEnabled(false);
    callback();
}

Task<> CustomersCar::_Leave(std::function<void(bool)> callback) {
    // `arriveAsync` sets the driver, so this search serves a car that leaves without having come
    // through `Coming`.
    if (!_driver) {
        _driver = _driverParent->GetInChildren<Driver>();
    }
    if (!IsSuccess) {
        co_await _driver->PlayBad();
        _driver->PlayIdle();
    }
    // Started but not awaited: the drive takes 20 seconds, and `callback` comes after one of them.
    driveOut();
    co_await Delay(FarewellSeconds);
    if (callback) {
        callback(IsSuccess);
    }
}

void CustomersCar::driveOut() {
    std::vector<Vec3> wayOut;
    // The first two nodes belong to the arrival, so a path of five gives the way out nodes 2, 3
    // and 4.
    for (std::size_t node = DrivePath::FirstNodeOut; node < _path->Nodes().size(); ++node) {
        wayOut.push_back(_path->Nodes()[node]->Position());
    }
    const auto onWaypoint = [this](int index) {
        if (index == 0 && IsSuccess) {
            _driver->PlayGood();
        }
    };
    Tween::Along(_carParent, std::move(wayOut), WayOutSeconds,
                 {.LookAhead = LookAheadShare, .Listener = this, .OnWaypoint = onWaypoint})
        .Eased(Ease::Linear);
}

} // namespace Pellbrook::Coming
