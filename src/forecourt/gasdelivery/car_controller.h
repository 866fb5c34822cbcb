#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"
#include "forecourt/gasdelivery/gear_kind.h"

namespace Engine {
class Material;
class MeshRenderer;
class RigidBody;
class WheelCollider;
} // namespace Engine

namespace Pellbrook::GasDelivery {

struct CarControllerFields {
    struct AxleInfo {
        Ref<WheelCollider> leftWheel; ///< Its child 0, when it has one, is the wheel that shows.
        Ref<WheelCollider> rightWheel;
        bool motor = false; ///< Driven and braked.
        bool steering = false;
    };

    std::vector<AxleInfo> _axleInfos;
    float _maxMotorTorque = 0;    ///< Newton metres for each driven wheel.
    float _maxSteeringAngle = 0;  ///< Degrees at full lock.
    float _decelerationForce = 0; ///< Newton metres of brake for each driven wheel while nobody drives.
    float _maxSpeed = 0;          ///< Kilometres an hour.
    Ref<RigidBody> _carBody;      ///< A child of this object.
    std::shared_ptr<const Material> _brakeLampMat; ///< Has a "_Brightness".
    std::vector<Ref<MeshRenderer>> _lamps;
};

/// The fuel tanker: a body on wheel colliders that the level drives through `DoMove`.
class CarController : public Authored<CarControllerFields> {
public:
    static constexpr float ExcessPlayAngle = 5; ///< The steering's dead zone, in degrees of the wheel.
    static constexpr float SteeringWheelLock = 120;
    static inline const Vec3 BodyCenterOfMass{0, -1, -0.2f};
    static inline const Vec3 BodyRestPosition{0, 0.1f, 0};
    static constexpr float SpeedCapDivisor = 1.1f;
    static constexpr float LampBrightest = 2;
    static constexpr float LampRampPerSecond = 10;
    static constexpr float GoalGlideSeconds = 1;

    /// Metres a second.
    float MaxSpeed = 0;
    float AccelPower = 0; ///< -1, 0 or 1.
    float AnglePower = 0; ///< -1..1; negative steers left.
    GearKind PrevGear = GearKind::Drive;
    bool IsStop = false;
    std::optional<Task<>> BrakeLampOn;
    std::optional<Task<>> BrakeLampOff;
    std::shared_ptr<Material> BrakeLampMat;
    /// How often the driver has let go of the wheel; the first time does not count.
    ReactiveProperty<int> BrakeCounter{0};
    float PrevAngle = 0;

    /// `angle` is the steering wheel's, in degrees, positive anticlockwise.
    void DoMove(bool accel, float angle, GearKind gear);
    /// Stops for good where it is.
    void DoStop();
    /// Places the tanker; its speed is kept.
    void ResetPositionAndRotation(Vec3 position, Quat rotation);
    /// Glides the body into the parking pose, the right way round for the way it faces.
    Sequence MoveToGoal(Vec3 position, Quat rotation);

    float LampBrightness() const;

private:
    void OnCreate() override;
    void OnFixedStep() override;

    void Steering(const AxleInfo& axle, float angle) const;
    void Acceleration(const AxleInfo& axle, float torque) const;
    void Deceleration(const AxleInfo& axle) const;
    void updateVisuals(const AxleInfo& axle) const;
    static void ApplyLocalPositionToVisuals(Ref<WheelCollider> wheel);
    static void PlayBrakeHaptic();

    Task<> lampOn();
    Task<> lampOff();
    void setLampBrightness(float brightness) const;
};

} // namespace Pellbrook::GasDelivery
