/*
 * Checks casts, overlap queries and trigger events against tiny shapes placed a hair inside or
 * outside the point where the answer changes. Casts are asked straight after a change to the
 * scene, while trigger events need frames to run before the logs are read. The logs keep begin and
 * end events in one list, so a repeated, missing or misplaced event fails the comparison.
 */
#include "engine/physics/physics.h"

#include "engine/mesh/mesh.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float Small = 0.02f;
// A tenth of a millimetre, if a unit is a metre: a two hundredth of the small shapes' width.
constexpr float Precision = 1e-4f;

/// A square of side 1 at z = -0.5 that faces -Z, like the front of a unit cube.
MeshPtr frontFace() {
    return Share(
        {.Vertices = {{{-0.5f, -0.5f, -0.5f}}, {{-0.5f, 0.5f, -0.5f}}, {{0.5f, 0.5f, -0.5f}}, {{0.5f, -0.5f, -0.5f}}},
         .Indices = {0, 1, 2, 0, 2, 3}});
}

struct OverlapLog : Component, TriggerListener {
    std::vector<std::string> Events;

    // The sign comes before the other object's name, so "+dust" followed by "-dust" is one
    // complete overlap.
    void OnOverlapBegin(Ref<Collider> other) override { Events.push_back("+" + other->Object()->Name); }
    void OnOverlapEnd(Ref<Collider> other) override { Events.push_back("-" + other->Object()->Name); }
};

class PhysicsTest : public EngineTest {
protected:
    Builder Root = SceneObject::Create("Root");

    Builder smallBox(std::string name, Vec3 position, bool isTrigger = false) {
        return Root.Child(std::move(name))
            .At(position)
            .With<BoxCollider>({._size = Vec3(Small), ._isTrigger = isTrigger});
    }

    static std::vector<std::string> namesOf(std::span<const RayHit> hits) {
        std::vector<std::string> names;
        std::ranges::transform(hits, std::back_inserter(names), [](const RayHit& hit) { return hit.Object->Name; });
        return names;
    }
};

TEST_F(PhysicsTest, EveryCastIsExactOnEveryTwoCentimetreShape) {
    // Away from the origin, where floats are coarser, so that lost precision would show.
    const Vec3 center(30, 2, 50);
    const Ray ray{center - Vec3(0, 0, 1), Axis::Forward};
    const std::map<std::string, std::function<void(Builder)>> shapes{
        {"box", [](Builder object) { object.Add<BoxCollider>(); }},
        {"sphere", [](Builder object) { object.Add<SphereCollider>(); }},
        {"capsule", [](Builder object) { object.Add<CapsuleCollider>(); }},
        {"mesh", [](Builder object) { object.Add<MeshCollider>({._mesh = frontFace()}); }}};
    for (const auto& [name, addShape] : shapes) {
        SCOPED_TRACE(name);
        const Builder object = Root.Child(name).At(center).Scaled(Small);
        addShape(object);

        const auto hit = Physics::Raycast(ray);
        ASSERT_TRUE(hit);
        // The ray starts 1 away and the scaled shapes reach 0.01 towards it, which leaves 0.99.
        // The limit of 0.989 below falls just short.
        EXPECT_NEAR(hit->Distance, 0.99f, Precision);
        EXPECT_NEAR(hit->Point.z, center.z - 0.01f, Precision);
        EXPECT_NEAR(hit->Normal.z, -1, Precision);
        EXPECT_FALSE(Physics::Raycast(ray, 0.989f));
        EXPECT_TRUE(Physics::Raycast({ray.Origin + Vec3(0.0095f, 0, 0), ray.Direction}));
        EXPECT_FALSE(Physics::Raycast({ray.Origin + Vec3(0.0105f, 0, 0), ray.Direction}));
        // For the mesh this ray meets the back of its only face, which must not count as a hit
        // either.
        EXPECT_FALSE(Physics::Raycast({center, -Axis::Forward})) << "from inside";

        std::array<RayHit, 2> buffer;
        ASSERT_EQ(Physics::SphereCastInto(buffer, ray, 0.05f).size(), 1U);
        // The distance is how far the sphere's centre travels, 0.99 - 0.05, while the point lies
        // on the shape that was hit.
        EXPECT_NEAR(buffer[0].Distance, 0.94f, Precision);
        EXPECT_NEAR(buffer[0].Point.z, center.z - 0.01f, Precision);
        EXPECT_THAT(Physics::SphereCastInto(buffer, {center, Axis::Forward}, 0.05f), IsEmpty());

        const auto boxHit = Physics::BoxCast(ray, Vec3(0.01f), FromEuler({0, 45, 0}));
        ASSERT_TRUE(boxHit);
        // Turned by 45 degrees, the box leads with an edge 0.01 * 1.414 from its centre and so
        // touches sooner than with a flat side.
        EXPECT_NEAR(boxHit->Distance, 0.99f - 0.01f * std::sqrt(2.0f), Precision);

        // The surface is 0.0195 - 0.01 = 0.0095 from the sphere's centre, within its radius of
        // 0.01; in the next line it is 0.0105.
        EXPECT_EQ(Physics::CollidersInSphere(center - Vec3(0, 0, 0.0195f), 0.01f).size(), 1U);
        EXPECT_THAT(Physics::CollidersInSphere(center - Vec3(0, 0, 0.0205f), 0.01f), IsEmpty());
        // All shapes share one place, so each must be out of the way before the next is cast at.
        object->SetActive(false);
    }
}

TEST_F(PhysicsTest, HitsComeNearestFirstAndAFullBufferKeepsTheNearest) {
    smallBox("far", {0, 0, 3});
    smallBox("near", {0, 0, 1}, true);
    // The nearest of all, yet default casts pass it by; only a mask with all layers finds it.
    smallBox("uncast", {0, 0, 0.5f}).OnLayer(UncastLayer);
    smallBox("middle", {0, 0, 2}).OnLayer(20);
    // The direction is deliberately not of unit length.
    const Ray ray{{}, {0, 0, 7}};

    EXPECT_THAT(namesOf(Physics::RaycastAll(ray)), ElementsAre("near", "middle", "far"));
    EXPECT_THAT(namesOf(Physics::RaycastAll(ray, 10, LayerMask::Only(20))), ElementsAre("middle"));
    std::array<RayHit, 2> buffer;
    // The far box was added first, so the buffer must hold the two nearest and not the first two
    // found.
    EXPECT_THAT(namesOf(Physics::RaycastInto(buffer, ray)), ElementsAre("near", "middle"));
    EXPECT_EQ(Physics::Raycast(ray, 10, LayerMask::All())->Object->Name, "uncast");
}

TEST_F(PhysicsTest, CastsSeeTheSceneAsItIsNow) {
    const auto box = smallBox("box", {0, 0, 1})->Get<BoxCollider>();
    const Ray right{{}, Axis::Right};
    EXPECT_FALSE(Physics::Raycast(right));
    // No frame runs between the changes and the casts. The turn takes the box from z = 1 to x = 1
    // and the scale to x = 2, with a half width of 0.02, hence 1.98.
    Root.Turned({0, 90, 0}).Scaled(2);
    EXPECT_NEAR(Physics::Raycast(right).value().Distance, 1.98f, Precision);
    box->SetBox({}, Vec3(1));
    EXPECT_NEAR(box->Raycast(right, 10).value().Distance, 1, Precision);
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(right));
    EXPECT_FALSE(box->Raycast(right, 10));
}

TEST_F(PhysicsTest, ATriggerMovedByItsTransformReportsEachOverlapOnce) {
    // The centres are 0.0205 apart and the boxes 0.02 wide, which leaves a gap of 0.0005; moving
    // to 0.0195 makes them overlap by as much.
    const Builder tool = smallBox("tool", {-0.0205f, 0, 0}, true);
    const Builder dust = smallBox("dust", {});
    const auto toolLog = tool.Add<OverlapLog>();
    const auto dustLog = dust.Add<OverlapLog>();
    RunFrames(5);
    EXPECT_THAT(toolLog->Events, IsEmpty());

    tool.At({-0.0195f, 0, 0});
    RunFrames(5);
    // Turned and moved along the diagonal: the bounds still overlap, the boxes do not.
    tool.At({-0.019f, -0.019f, 0}).Turned({0, 0, 45});
    RunFrames(5);
    EXPECT_THAT(dustLog->Events, ElementsAre("+tool", "-tool"));

    tool.At({});
    RunFrames(5);
    // Switching off one side of an overlap ends it for the other, so the tool hears a last
    // "-dust".
    dust->SetActive(false);
    RunFrames(5);
    EXPECT_THAT(toolLog->Events, ElementsAre("+dust", "-dust", "+dust", "-dust"));
}

TEST_F(PhysicsTest, ARigidBodyHearsForItsChildrenAndNeverMeetsThem) {
    const Builder car = Root.Child("car").With<RigidBody>({._isKinematic = true});
    const auto log = car.Add<OverlapLog>();
    // Spans 0.5 to each side, so it holds the solid box, the goal and half the sensor. The solid
    // brings no event since neither collider is a trigger, and the sensor none since it belongs to
    // the same body.
    car.Child("body").Add<BoxCollider>();
    car.Child("sensor").At({0, 0, 0.5f}).Add<SphereCollider>({._radius = 0.1f, ._isTrigger = true});
    smallBox("solid", {0.4f, 0, 0});
    const Builder goal = smallBox("goal", {-0.4f, 0, 0}, true);
    RunFrames(5);
    goal->Destroy();
    RunFrames(5);
    // The event reaches the car although the collider is on a child. Destroying the goal adds no
    // "-goal", unlike the deactivated dust above.
    EXPECT_THAT(log->Events, ElementsAre("+goal"));
}

} // namespace
} // namespace Engine
