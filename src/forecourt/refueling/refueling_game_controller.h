#pragma once

#include "core/actors/skin_ids.h"
#include "core/level/level_controller_base.h"
#include "engine/animation/clip.h"
#include "forecourt/refueling/refueling_data.h"

namespace Engine {
class DollyCart;
class Image;
class SmoothPath;
} // namespace Engine

namespace Pellbrook {
class CustomerCar;
class CustomerSkin;
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::Refueling {

class RefuelingCam;
class RefuelingMeter;
class RefuelingPoint;

struct RefuelingGameFields {
    /// A rider's seated clip for each motorcycle.
    struct RiderIdleClip {
        ClipPtr Sit01;
        ClipPtr Sit02;
        ClipPtr Sit03;

        /// Null for any other vehicle.
        ClipPtr GetClip(CarSkinId skinId) const;
    };

    Ref<RefuelingCam> _refuelingCam;
    Ref<RefuelingMeter> _refuelingMeter;
    /// The open filler, with a `RefuelingPoint` and a child "GasBox".
    ObjectRef _refuelingPoint;
    /// Switched off; used when no car has been handed on.
    Ref<CustomerCar> _defaultCar;
    Ref<UITutorialControllerV2> _tutorial;
    Ref<Emotion> _emotion;
    Vec3 _emotePoint1;
    ClipPtr _idle;
    RiderIdleClip _rideIdles;
    ClipPtr _good;
    Ref<SmoothPath> _carPath;
    /// Stands at the start of the path, and carries the car.
    Ref<DollyCart> _dollyCart;
    /// Covers the screen while a rider gets back on; disabled and clear until then.
    Ref<Image> _fade;
};

/// The player holds to fill the tank and lets go to stop. The customer reacts, and drives off.
class RefuelingGameController : public Authored<RefuelingGameFields, LevelControllerBase> {
public:
    /// The values of `Progress`. Each is acted on a frame after it is set.
    enum class State { None, Start, Play, CheckMeter, MoveCarPosition, Success };
    static constexpr int GameClear = 5;

    bool IsLevelCompleted() const override { return Progress.Value() > GameClear; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override;
    void OnAwake() override { Initialize(); }
    void OnStart() override { GameStart(); }

    bool TakesTouches() const { return CanTouch; }

private:
    void OnDestroy() override;

    void Initialize();
    void takeCar();
    void placeFillingPoint();
    void GameStart() { Progress.Add(1); }

    void OnChangeState(int progress);
    void prepare();
    void beginFilling();
    Task<> CheckTouch();
    void ShowEmote();
    Task<> MoveToCar(std::function<void()> callback);
    Task<> turnToCar();
    Task<> seatRider();
    Task<> driveOff();

    Task<> Fade(float alpha, float duration);
    Task<> FadeOut();
    Task<> FadeIn();

    ReactiveProperty<int> Progress;
    bool CanTouch = false;
    Ref<CustomerCar> Car;
    Ref<Refueling::RefuelingPoint> RefuelingPoint;
    Ref<CustomerSkin> Driver;
    bool IsMotorcycle = false;
};

} // namespace Pellbrook::Refueling
