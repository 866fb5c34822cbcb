#pragma once

#include "forecourt/coming/coming_data.h"

namespace Engine {
class Canvas;
class Text;
} // namespace Engine

namespace Pellbrook::Coming {

class DrivePath;
class Driver;
class GasSelector;

/// Who comes in a `CustomersCar`, and what they ask for.
struct CustomersCarSetting {
    GasKind _order = GasKind::None;
    /// The key of the request.
    std::string _key = "DefaultKey";
    /// The request when the key yields nothing.
    std::string _message;
    ObjectTemplate _car;
    /// Its root carries a `Driver`.
    ObjectTemplate _driver;

    GasKind Order() const { return _order; }
    std::string Message() const;
};

struct CustomersCarFields {
    Ref<DrivePath> _path;
    /// What moves along the path.
    ObjectRef _carParent;
    ObjectRef _driverParent;
    Ref<Canvas> _driverCanvas;
    Ref<Text> _driverMessage;
    /// When empty, it is looked for below `_driverParent`.
    Ref<Driver> _driver;
};

/// A car with a driver that comes to the pump and drives away along waypoints: the change level's own.
class CustomersCar : public Authored<CustomersCarFields> {
public:
    CustomersCarSetting Setting;
    /// The customer was served well.
    bool IsSuccess = false;

    /// Takes the order, and keeps the request out of sight.
    void Init(CustomersCarSetting setting);
    /// Brings the setting's car and driver to the pump, and shows the request.
    void Coming(std::function<void()> callback);
    /// Waits for a grade, and judges it.
    void CheckOrder(Ref<GasSelector> selector, std::function<void()> callback);

    /// Drives off: at once and pleased, or after a show of displeasure. `callback`, which may be empty, gets
    /// `IsSuccess` a second after the car has set off.
    void Leave(std::function<void(bool)> callback) { _Leave(std::move(callback)).Forget(); }
    Task<> _Leave(std::function<void(bool)> callback);

private:
    Task<> arriveAsync(std::function<void()> callback);
    Task<> checkOrderAsync(Ref<GasSelector> selector, std::function<void()> callback);
    void driveOut();
};

} // namespace Pellbrook::Coming
