#include "content/levels/delivery/tanker_rig.h"

#include "content/models/vehicles/tanker.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/gasdelivery/car_controller.h"

namespace Pellbrook::Content {
namespace {

using namespace Vehicles;
using GasDelivery::CarController;

constexpr float Mass = 5000; // kg
// The brake holds against the motor, which stays on while the finger is off the wheel.
constexpr float MotorTorque = 1500; // N m on each driven wheel
constexpr float BrakeTorque = 4200; // N m on each driven wheel
constexpr float MaxSteeringAngle = 32;
constexpr float TopSpeed = 18; // km/h
constexpr float SpringTravel = 0.22f;
constexpr float TyreGrip = 1.6f;

/// Clear of the ground and of the kerbs, so that only the wheels touch the road.
constexpr float BodyFloor = 0.62f;
const Vec3 LampGlowNudge{0, 0, -0.012f};

std::vector<CarController::AxleInfo> addAxles(Builder body, const TankerObjects& looks) {
    std::vector<CarController::AxleInfo> axles;
    for (std::size_t axle = 0; axle < Tanker::Axles.size(); ++axle) {
        std::array<Ref<WheelCollider>, 2> pair;
        for (std::size_t side = 0; side < 2; ++side) {
            const ObjectRef wheel = looks.Wheels[2 * axle + side];
            const Builder hub = body.Child("WheelCollider").At(wheel->LocalPosition());
            pair[side] =
                hub.Add<WheelCollider>({._radius = Tanker::WheelRadius, ._travel = SpringTravel, ._grip = TyreGrip});
            // The visible wheel is the collider's first child, which it poses.
            wheel->SetParent(hub.Object());
        }
        const bool isFront = axle == 0;
        axles.push_back({.leftWheel = pair[0], .rightWheel = pair[1], .motor = !isFront, .steering = isFront});
    }
    return axles;
}

/// Glows over the lamps by its brightness, and shows nothing at 0.
Ref<MeshRenderer> addLampGlow(Builder body, const TankerObjects& looks) {
    const MeshPtr lamps = looks.BrakeLamps->Get<MeshRenderer>()->GetMesh();
    return body.Child("BrakeGlow").At(LampGlowNudge).Shows(lamps).CastsNoShadow()->Get<MeshRenderer>();
}

} // namespace

Ref<CarController> TankerRig(Builder parent) {
    const Builder root = parent.Child("Tanker");
    const Builder body = root.Child("Body").At(CarController::BodyRestPosition);
    const TankerObjects looks = BuildTanker(body);
    const float height = Tanker::Height - BodyFloor;
    body.Add<BoxCollider>(
        {._center = {0, BodyFloor + height / 2, 0}, ._size = {Tanker::Width, height, Tanker::Length}});
    const Ref<RigidBody> rigidBody = body.Add<RigidBody>({._mass = Mass});
    const std::vector<CarController::AxleInfo> axles = addAxles(body, looks);
    const Ref<MeshRenderer> glow = addLampGlow(body, looks);

    return root.Add<CarController>({
        ._axleInfos = axles,
        ._maxMotorTorque = MotorTorque,
        ._maxSteeringAngle = MaxSteeringAngle,
        ._decelerationForce = BrakeTorque,
        ._maxSpeed = TopSpeed,
        ._carBody = rigidBody,
        ._brakeLampMat = Materials::Make({.Lit = false, .Blend = BlendMode::Additive}),
        ._lamps = {glow},
    });
}

} // namespace Pellbrook::Content
