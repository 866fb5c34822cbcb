/*
 * Runs rigid bodies and a wheeled truck through simulated time and compares where they end up with
 * figures worked out by hand. The base fixture lays a wide, thin floor, and `crate` adds boxed
 * bodies to the same scene. The vehicle fixture lets its truck settle on that floor in the
 * constructor, so its tests start from rest and then move it through `drive`, which sets the
 * wheels and steps the frames.
 */
#include "engine/physics/rigid_body.h"

#include "engine/math/scalar.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/listeners.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

struct ImpactLog : Component, ImpactListener {
    std::vector<Impact> Impacts;

    void OnImpact(const Impact& impact) override { Impacts.push_back(impact); }
};

class RigidBodyTest : public EngineTest {
protected:
    Builder Root = SceneObject::Create("Root");
    // The top face lies at y = 0, as the centre is at -0.01 and the box is 0.02 high. Rest heights
    // on the floor count from there.
    Builder Floor = Root.Child("Floor").With<BoxCollider>({._center = {0, -0.01f, 0}, ._size = {400, 0.02f, 400}});

    Builder crate(Vec3 position, float size, RigidBodyFields body = {}) {
        return Root.Child("Crate").At(position).With<BoxCollider>({._size = Vec3(size)}).With<RigidBody>(body);
    }
};

TEST_F(RigidBodyTest, ASmallBoxLandsOnAThinFloorAndFallsOnWhenTheFloorGoes) {
    const Builder box = crate({0, 0.5f, 0}, 0.02f, {._usesGravity = false});
    const auto log = box.Add<ImpactLog>();
    RunSeconds(3);
    EXPECT_FLOAT_EQ(box->Position().y, 0.5f);

    box->Get<RigidBody>()->SetUsesGravity(true);
    RunSeconds(4);
    // It rests at half its own height. Landing at about 3 m/s, it would cross the floor's 0.02
    // metres in under a hundredth of a second.
    EXPECT_NEAR(box->Position().y, 0.01f, 0.0012f);
    ASSERT_FALSE(log->Impacts.empty());
    EXPECT_EQ(log->Impacts[0].Object, Floor.Object());
    EXPECT_FALSE(log->Impacts[0].Body);

    Floor->Destroy();
    RunSeconds(0.5f);
    EXPECT_LT(box->Position().y, -0.5f);
}

TEST_F(RigidBodyTest, MeshesCarryAndFall) {
    // A flat triangle at y = 0 with a point half a metre below it. Upside down it lies on the flat
    // face, which holds the origin, so the tent's position ends at the table's height, y = 1.
    const MeshPtr wedge = Share({.Vertices = {{{-1, 0, -1}}, {{0, 0, 1}}, {{1, 0, -1}}, {{0, -0.5f, 0}}},
                                 .Indices = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0}});
    Root.Child("Table").At({0, 1, 0}).Scaled(2).Add<MeshCollider>({._mesh = wedge});
    const Builder tent = Root.Child("Tent").At({0, 1.5f, 0}).Turned({0, 0, 180}).Scaled(0.3f);
    tent.With<MeshCollider>({._mesh = wedge}).Add<RigidBody>();
    const Builder box = crate({1, 1.5f, -1.5f}, 0.1f);
    RunSeconds(2);
    EXPECT_NEAR(box->Position().y, 1.05f, 0.01f);
    EXPECT_NEAR(tent->Position().y, 1, 0.01f);
}

TEST_F(RigidBodyTest, MovesEvenlyBetweenStepsAndObeysItsTransform) {
    const Builder box = crate({0, 5, 0}, 1, {._mass = 2, ._usesGravity = false});
    const auto body = box->Get<RigidBody>();
    body->AddImpulse({6, 0, 0});
    RunFrames(5);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = box->Position().x;
        RunFrames();
        EXPECT_NEAR(box->Position().x - before, 3 * FrameTime, 1e-4f);
    }

    // Moving the object keeps the body's velocity of 6 / 2 = 3 m/s, so a second later it is at x =
    // 3.
    box.At({0, 9, 0});
    RunSeconds(1);
    EXPECT_NEAR(box->Position().x, 3, 0.1f);
    EXPECT_FLOAT_EQ(box->Position().y, 9);

    body->SetKinematic(true);
    box.At({1, 2, 3});
    RunFrames(10);
    EXPECT_EQ(box->Position(), Vec3(1, 2, 3));

    body->SetKinematic(false);
    // 300 N on 2 kg for a single step of 0.02 s gives 3 m/s; a force that stayed on for ten frames
    // would give more.
    body->AddForceAt({0, 300, 0}, box->Position() + Vec3(0.5f, 0, 0));
    RunFrames(10);
    EXPECT_NEAR(body->Velocity().y, 3, 1e-3f);
    EXPECT_GT(body->AngularVelocity().z, 1);
}

class VehicleTest : public RigidBodyTest {
protected:
    static constexpr float WheelRadius = 0.5f;
    static constexpr float Wheelbase = 4;
    static constexpr float Motor = 2000;

    VehicleTest() {
        Truck.Add<BoxCollider>({._center = {0, 1.5f, 0}, ._size = {2.2f, 2, 6}});
        // The front pair comes first, because `drive` steers `Wheels[0]` and `Wheels[1]`.
        for (const float z : {Wheelbase / 2, -Wheelbase / 2}) {
            for (const float x : {-1.0f, 1.0f}) {
                Wheels.push_back(
                    Truck.Child("Wheel").At({x, WheelRadius, z}).Add<WheelCollider>({._radius = WheelRadius}));
            }
        }
        RunSeconds(2);
    }

    /// Under a speed cap, as a driver would.
    void drive(float seconds, float motor, float steer = 0, float brake = 0) {
        for (const auto& wheel : Wheels) {
            wheel->MotorTorque = motor;
            wheel->BrakeTorque = brake;
        }
        Wheels[0]->SteerAngle = Wheels[1]->SteerAngle = steer;
        for (float time = 0; time < seconds; time += FrameTime) {
            RunFrames();
            // Leaves a velocity below 6 m/s as it is and shortens a greater one to 6, keeping its
            // direction.
            Body->SetVelocity(MoveTowards(Vec3(0), Body->Velocity(), 6));
            // A failure here leaves `drive`, but the test that called it runs on.
            ASSERT_GT(Truck->Up().y, 0.97f);
        }
    }

    Builder Truck = Root.Child("Truck").At({0, 0.1f, 0});
    Ref<RigidBody> Body = Truck.Add<RigidBody>({._mass = 5000, ._centerOfMass = Vec3(0, -1, -0.2f)});
    std::vector<Ref<WheelCollider>> Wheels;
};

TEST_F(VehicleTest, RestsDrivesBrakesAgainstItsMotorAndReverses) {
    EXPECT_LT(glm::length(Truck->Position()), 0.02f);
    EXPECT_NEAR(Wheels[0]->WorldPose().Position.y, WheelRadius, 0.005f);

    drive(1, Motor);
    // Four wheels push with 2000 / 0.5 = 4000 N each; 16000 N on 5000 kg gives 3.2 m/s after a
    // second.
    EXPECT_NEAR(Body->Velocity().z, 4 * Motor / WheelRadius / Body->Mass(), 0.15f);
    drive(3, Motor);
    EXPECT_NEAR(Truck->Position().x, 0, 0.1f);

    drive(2, Motor, 0, 3 * Motor);
    const Vec3 stopped = Truck->Position();
    const Quat wheelAtStop = Wheels[0]->WorldPose().Rotation;
    drive(10, Motor, 0, 3 * Motor);
    EXPECT_LT(glm::distance(Truck->Position(), stopped), 0.03f);
    EXPECT_LT(AngleBetween(Wheels[0]->WorldPose().Rotation, wheelAtStop), 10);

    drive(2, -Motor);
    EXPECT_LT(Truck->Position().z, stopped.z - 5);
}

TEST_F(VehicleTest, TurnsOnTheCircleThatItsWheelsDescribe) {
    constexpr float Steer = 30;
    drive(4, Motor, Steer);
    const float radius = glm::length(Body->Velocity()) / Body->AngularVelocity().y;
    // With the front wheels at 30 degrees the circle's radius is 4 / tan 30° = 6.9 metres; the
    // measured one is speed over yaw rate.
    EXPECT_NEAR(radius, Wheelbase / std::tan(Radians(Steer)), 1.2f);
    EXPECT_GT(glm::length(Body->Velocity()), 5);
    EXPECT_GT(Truck->Position().x, 5);
}

TEST_F(VehicleTest, KnocksLightThingsAsideAndStopsAtAWall) {
    const Builder cone = crate({0.9f, 0.4f, 8}, 0.8f, {._mass = 50});
    const auto log = cone.Add<ImpactLog>();
    Root.Child("Wall").At({0, 1, 20}).Add<BoxCollider>({._size = {20, 2, 1}});
    drive(7, Motor);
    EXPECT_TRUE(std::ranges::any_of(log->Impacts, [&](const Impact& impact) { return impact.Body == Body; }));
    EXPECT_GT(cone->Position().z, 9);
    // The wall's near face is at z = 19.5 and the truck's nose 3 metres ahead of its origin, so
    // they touch at about 16.5.
    EXPECT_NEAR(Truck->Position().z, 16.1f, 0.6f);
}

} // namespace
} // namespace Engine
