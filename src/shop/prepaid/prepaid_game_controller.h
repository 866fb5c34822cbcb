#pragma once

#include "core/actors/skin_ids.h"
#include "core/level/level_controller_base.h"
#include "engine/animation/clip.h"
#include "shop/prepaid/prepaid_data.h"

namespace Engine {
class VirtualCamera;
}

namespace Pellbrook {
class CustomerCar;
class Emotion;
} // namespace Pellbrook

namespace Pellbrook::Prepaid {

class HandMoney;
class ReceivedMoney;
class Register;

/// How a customer holds out the money: from a car, and from each motorcycle.
struct PayAnimationClips {
    ClipPtr PayOnDrive;
    ClipPtr PayOnRide01;
    ClipPtr PayOnRide02;
    ClipPtr PayOnRide03;

    ClipPtr For(CarSkinId vehicle) const;
};

struct PrepaidGameFields {
    Ref<Camera> _camera;
    /// Off at first; it takes over from the view of the customer.
    Ref<VirtualCamera> _vcamRegister;
    Ref<Register> _register;
    Ref<ReceivedMoney> _receivedMoney;
    /// Switched off; used when no car has been handed on.
    Ref<CustomerCar> _defaultCar;
    Ref<HandMoney> _handMoney;
    /// Used when no button table has been handed on.
    ObjectRef _btnTable;
    Ref<Emotion> _emotion;
    PayAnimationClips _payClips;
};

/// The customer pays in cash, and the player sorts the bills into the till. It cannot fail.
class PrepaidGameController : public Authored<PrepaidGameFields, LevelControllerBase> {
public:
    /// The values of `Progress`. Each is acted on a frame after it is set.
    enum class Stage { None, Start, Play, End };
    static constexpr int GameClear = 3;

    ReactiveProperty<int> Progress;
    /// The customer served, from the start stage on.
    Ref<CustomerCar> Car;

    bool IsLevelCompleted() const override { return Progress.Value() > GameClear; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnAwake() override;
    void OnStart() override;

private:
    void enterStage(Stage stage);
    void setUp();
    Task<> startAsync();
    Task<> playAsync();
    Task<> endAsync();
    void handOnButtonTable();

    Cents TotalAmount = 0;
    std::shared_ptr<const PrepaidData> Data;
    /// The one that was handed on.
    ObjectRef BtnTable;
};

} // namespace Pellbrook::Prepaid
