#pragma once

#include "core/level/level_controller_base.h"
#include "shop/change/change_data.h"

namespace Engine {
class VirtualCamera;
}

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::Coming {
class CustomersCar;
class Driver;
} // namespace Pellbrook::Coming

namespace Pellbrook::Prepaid {
class HandMoney;
}

namespace Pellbrook::Change {

class ChangeMoney;
class ChangeRegister;

/// Shows the level's own car and driver as a given customer; how they look is the template's business.
class CustomerWardrobe : public Component {
public:
    virtual void Dress(Day::DayCustomer customer) = 0;
};

struct ChangeGameFields {
    Ref<Camera> _camera;
    Ref<VirtualCamera> _vcamCustomer;
    Ref<VirtualCamera> _vcamRegister;
    Ref<ChangeRegister> _register;
    Ref<ChangeMoney> _changeMoney;
    /// The parent for a car that was handed on.
    ObjectRef _carPosition;
    Ref<Coming::CustomersCar> _defaultCar;
    Ref<Prepaid::HandMoney> _handMoney;
    Ref<Emotion> _emotion;
    /// Where the emote shows when the change is complete, and at the end.
    Vec3 _emotePoint1;
    Vec3 _emotePoint2;
    ObjectRef _btnTable;
    /// Dresses `_defaultCar`, when the level wakes, as the customer whom it serves.
    Ref<CustomerWardrobe> _wardrobe;
};

/// The player lays the change due on a tray; the customer takes it and drives away. It cannot fail.
class ChangeGameController : public Authored<ChangeGameFields, LevelControllerBase> {
public:
    enum class State { None, Start, Play, GiveChange, End };

    /// How long the money takes to the driver's hand.
    static constexpr float HandOverSeconds = 1.5f;

    /// It is acted on a frame after it is set.
    ReactiveProperty<State> CurrentState;
    /// Whom the level serves: the day's visitor when one came by car, else the record's own customer.
    static Day::DayCustomer CustomerFor(const ChangeData* data, const Day::DayCustomize* day);
    /// Set when the level wakes.
    Day::DayCustomer Customer() const { return _customer; }

    /// Those served, from the set-up on.
    Ref<Coming::CustomersCar> Car;
    Ref<Coming::Driver> Driver;

    bool IsLevelCompleted() const override { return Progress > 0; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnAwake() override;
    void OnStart() override;

private:
    void CheckNextState(State state);
    void CheckCurrentState(State state);
    Task<> OnSuccess();
    Task<> Give();

    void setUp();
    Ref<Coming::CustomersCar> takeCar();
    void watchForSuccess();
    Task<> endAsync();

    /// It becomes the current state a frame after it is set.
    ReactiveProperty<State> NextState;
    ReactiveProperty<bool> IsSuccess;
    int Progress = 0;
    Subscription UpdateObservable;
    Day::DayCustomer _customer;
};

} // namespace Pellbrook::Change
