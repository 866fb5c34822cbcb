/*
 * Turns the driver's input into wheel torques, steer angles and brake light. DoMove stores the
 * wanted powers and OnFixedStep applies them at each physics step, so an input holds until the
 * next call replaces it. At the goal DoStop ends the driving and MoveToGoal then tweens the body
 * into its parking pose; in the other order the wheels would still be driven during the glide.
 */
#include "forecourt/gasdelivery/car_controller.h"

#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/tween/ease.h"
#include "services/device/haptics.h"

namespace Pellbrook::GasDelivery {

void CarController::OnCreate() {
    _carBody->SetCenterOfMass(BodyCenterOfMass);
    // Kilometres an hour become metres a second: 36 gives 10.
    MaxSpeed = _maxSpeed / 3.6f;
    // The lamps share one copy, so a single write lights them all and the authored material stays
    // as it was.
    BrakeLampMat = _brakeLampMat->Copy();
    BrakeLampMat->SetFloat(MaterialKeys::Brightness, 1);
    for (const Ref<MeshRenderer>& lamp : _lamps) {
        lamp->SetMaterial(BrakeLampMat);
    }
    // The first DoMove without accel finds no BrakeLampOn and counts as 1 even if nobody has
    // driven yet, so pulses start at 2.
    BrakeCounter.Where([](int count) { return count > 1; }).Subscribe(this, [] { PlayBrakeHaptic(); });
}

void CarController::PlayBrakeHaptic() {
    Haptics::Play(HapticPattern::MediumImpact);
}

void CarController::DoMove(bool accel, float angle, GearKind gear) {
    if (accel) {
        // Only one of the two lamp tasks is held at a time. A finished ramp stays in its optional,
        // which keeps it from starting again on each further call with the same input.
        if (!BrakeLampOff) {
            BrakeLampOn.reset();
            BrakeLampOff = lampOff();
        }
        if (angle > -ExcessPlayAngle && angle < ExcessPlayAngle) {
            AnglePower = 0;
        } else {
            // Anticlockwise on the wheel steers left, which is a negative steer angle.
            const float beyond = angle >= ExcessPlayAngle ? angle - ExcessPlayAngle : angle + ExcessPlayAngle;
            // Measuring from the edge of the dead zone makes the steering grow from 0 without a
            // jump. At 62.5 degrees, 57.5 of the 115 usable degrees give -0.5; at -120 the result
            // is 1. It stays in -1..1 while the angle is within the lock.
            AnglePower = -beyond / (SteeringWheelLock - ExcessPlayAngle);
        }
        AccelPower = gear == GearKind::Back ? -1 : 1;
    } else {
        if (!BrakeLampOn) {
            BrakeCounter.Add(1);
            BrakeLampOff.reset();
            BrakeLampOn = lampOn();
        }
        PrevAngle = 0;
        AccelPower = 0;
        AnglePower = 0;
    }
    PrevGear = gear;
}

void CarController::OnFixedStep() {
    if (IsStop) {
        return;
    }
    for (const AxleInfo& axle : _axleInfos) {
        if (axle.steering) {
            Steering(axle, _maxSteeringAngle * AnglePower);
        }
        if (axle.motor) {
            Acceleration(axle, _maxMotorTorque * AccelPower);
        }
        updateVisuals(axle);
    }
    // Not a clamp: a body far above the top speed loses a tenth of it in each step.
    if (glm::length(_carBody->Velocity()) > MaxSpeed) {
        _carBody->SetVelocity(_carBody->Velocity() / SpeedCapDivisor);
    }
}

void CarController::DoStop() {
    // OnFixedStep returns early from now on, so the wheels are straightened, freed of torque and
    // drawn one last time here.
    IsStop = true;
    _carBody->SetVelocity(Vec3(0));
    _carBody->SetKinematic(false);
    _carBody->SetUsesGravity(false);
    for (const AxleInfo& axle : _axleInfos) {
        if (axle.steering) {
            Steering(axle, 0);
        }
        if (axle.motor) {
            for (const Ref<WheelCollider>& wheel : {axle.leftWheel, axle.rightWheel}) {
                wheel->BrakeTorque = 0;
                wheel->MotorTorque = 0;
            }
        }
        updateVisuals(axle);
    }
}

void CarController::ResetPositionAndRotation(Vec3 position, Quat rotation) {
    PrevAngle = 0;
    Object()->SetPosition(position);
    Object()->SetRotation(rotation);
    // The body is a child that physics moves on its own, so placing the parent is not enough: the
    // offset it has driven must be cleared as well.
    const ObjectRef body = _carBody->Object();
    body->SetLocalPosition(BodyRestPosition);
    body->SetLocalRotation(Quat());
}

Sequence CarController::MoveToGoal(Vec3 position, Quat rotation) {
    const Vec3 goalAngles = ToEuler(rotation);
    float yaw = goalAngles.y;
    float bodyYaw = _carBody->Object()->LocalEuler().y;
    // Brings the yaw into -180..180 for the test below: 200 becomes -160, which counts as
    // backwards, and a goal yaw of 90 then becomes -90.
    if (bodyYaw > 180) {
        bodyYaw -= 360;
    }
    // A tanker that arrives backwards parks backwards rather than spinning round.
    if ((bodyYaw > 90 && bodyYaw < 180) || (bodyYaw > -180 && bodyYaw < -90)) {
        yaw -= 180;
    }
    // A kinematic body ignores forces, so physics does not pull against the tweens.
    _carBody->SetKinematic(true);
    const ObjectRef body = _carBody->Object();
    const Ref<RigidBody> carBody = _carBody;
    const Sequence glide(this);
    glide.Append(Tween::Move(body, position, GoalGlideSeconds).Eased(Ease::Linear))
        .Join(Tween::Euler(body, {goalAngles.x, yaw, goalAngles.z}, GoalGlideSeconds).Eased(Ease::Linear))
        .OnComplete(this, [carBody] { carBody->Freeze(); });
    return glide;
}

float CarController::LampBrightness() const {
    return BrakeLampMat->FindFloat(MaterialKeys::Brightness).value_or(1);
}

void CarController::setLampBrightness(float brightness) const {
    BrakeLampMat->SetFloat(MaterialKeys::Brightness, brightness);
}

// Climbs from 0 to 2 at 10 a second, about 0.2 seconds at any frame rate. The last step writes the
// exact end value, so a long frame cannot overshoot it.
Task<> CarController::lampOn() {
    float brightness = 0;
    setLampBrightness(brightness);
    for (;;) {
        co_await NextFrame();
        brightness += LampRampPerSecond * Time::Delta();
        if (brightness >= LampBrightest) {
            setLampBrightness(LampBrightest);
            co_return;
        }
        setLampBrightness(brightness);
    }
}

Task<> CarController::lampOff() {
    float brightness = LampBrightest;
    setLampBrightness(brightness);
    for (;;) {
        co_await NextFrame();
        brightness -= LampRampPerSecond * Time::Delta();
        if (brightness <= 0) {
            setLampBrightness(0);
            co_return;
        }
        setLampBrightness(brightness);
    }
}

void CarController::Steering(const AxleInfo& axle, float angle) const {
    axle.leftWheel->SteerAngle = angle;
    axle.rightWheel->SteerAngle = angle;
}

void CarController::Acceleration(const AxleInfo& axle, float torque) const {
    // The exact comparison works because AccelPower is set to exactly 0 when the driver lets go.
    if (torque == 0) {
        Deceleration(axle);
        return;
    }
    for (const Ref<WheelCollider>& wheel : {axle.leftWheel, axle.rightWheel}) {
        // Deceleration leaves its brake torque on the wheels, so it must be released before they
        // can drive again.
        wheel->BrakeTorque = 0;
        wheel->MotorTorque = torque;
    }
}

// The motor torque stays on the wheels; the brake is the stronger of the two.
void CarController::Deceleration(const AxleInfo& axle) const {
    axle.leftWheel->BrakeTorque = _decelerationForce;
    axle.rightWheel->BrakeTorque = _decelerationForce;
}

void CarController::updateVisuals(const AxleInfo& axle) const {
    ApplyLocalPositionToVisuals(axle.leftWheel);
    ApplyLocalPositionToVisuals(axle.rightWheel);
}

void CarController::ApplyLocalPositionToVisuals(Ref<WheelCollider> wheel) {
    const ObjectRef collider = wheel->Object();
    if (collider->ChildCount() == 0) {
        return;
    }
    // The collider's object does not turn or travel with the wheel, so its world pose, with
    // suspension, steering and roll, is copied to the visible child.
    const Pose pose = wheel->WorldPose();
    const ObjectRef visual = collider->Child(0);
    visual->SetPosition(pose.Position);
    visual->SetRotation(pose.Rotation);
}

} // namespace Pellbrook::GasDelivery
