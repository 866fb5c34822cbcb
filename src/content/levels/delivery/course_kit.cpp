/*
 * Turns a `CourseLayout` into the playable objects of a delivery course: colliders, cones, guide
 * arrows, goal, staff member and hose. `BuildCourse` hangs them all on one child placed at the
 * layout's origin, so that every helper can use the layout's coordinates as they are. The barriers
 * made here are only boxes to bump into; their looks come from `CourseSceneryShow`, which reads
 * the same layout. What the game needs later is gathered in `StageProps`.
 */
#include "content/levels/delivery/course_kit.h"

#include "content/clips/gestures.h"
#include "content/effects/effects.h"
#include "content/levels/delivery/course_scenery.h"
#include "content/levels/delivery/course_scenery_show.h"
#include "content/models/people/people.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/ui/hint_sprites.h"
#include "content/ui/hints.h"
#include "engine/mesh/kit.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_builder.h"
#include "forecourt/gasdelivery/goal.h"
#include "forecourt/gasdelivery/guide_arrow.h"
#include "forecourt/gasdelivery/stage_props.h"
#include "forecourt/gasdelivery/traffic_cone.h"

namespace Pellbrook::Content {
namespace {

using namespace GasDelivery;

// Twice the scenery's `GroundReach`, so the collider ends where the visible ground does.
constexpr float GroundSize = 320;
constexpr float LightestCone = 50; // kg
constexpr float HeaviestCone = 100;
constexpr float ConeImpulse = 110;
const Vec3 ConeBox{0.44f, 0.66f, 0.44f};

const Vec3 GoalTrigger{3.0f, 2.4f, 2.0f};
constexpr float GoalGlowScale = 2.4f;

const Vec2 ArrowCanvas{640, 200};
constexpr float ArrowCanvasWidth = 5.4f; // m
const Vec2 ArrowSize{118, 74};
// From the front of the row to its rear, in canvas units; 640 units span 5.4 m, so a step of 150
// is about 1.27 m.
constexpr std::array ArrowStartX{150.0f, 0.0f, -150.0f, -300.0f};
constexpr Color ArrowTint = Color::Hex(0xFFF5E2, 0.9f);

// The staff member faces the tank while filling, and turns to 215 degrees, towards the driver's side view.
constexpr float StaffPostYaw = 198;
// Added to the post's yaw: 198 + 72 = 270, which faces -X, towards a tanker on the staff member's
// left-hand course side; the other side uses -270.
constexpr float StaffFillingYaw = 72;

// A layout's `y` is the course's z.
Vec3 onGround(Vec2 place, float height = 0) {
    return {place.x, height, place.y};
}

// A box is centred on its object, so the object is raised by half the height: a barrier of 1.4 m
// sits at 0.7 and reaches down to the ground.
void addSolid(Builder stage, const Rect& area, float height) {
    stage.Child("Barrier")
        .At(onGround(area.Center(), height / 2))
        .Add<BoxCollider>({._size = {area.Size().x, height, area.Size().y}});
}

void addColliders(Builder stage, const CourseLayout& layout) {
    // The box is 1 m thick and centred at -0.5, which puts its top at y = 0, where everything else
    // stands.
    stage.Child("Ground").At({0, -0.5f, 0}).Add<BoxCollider>({._size = {GroundSize, 1, GroundSize}});
    for (const CourseLayout::Boundary& boundary : layout.Boundaries) {
        addSolid(stage, boundary.Area, BarrierHeight);
    }
    for (const CourseLayout::Block& block : layout.Blocks) {
        addSolid(stage, block.Area, BarrierHeight);
    }
}

void addCones(Builder stage, const CourseLayout& layout) {
    const MeshPtr mesh = CachedMesh("Delivery/Cone", [] { return Props::TrafficCone().Build(); });
    for (std::size_t index = 0; index < layout.Cones.size(); ++index) {
        // The seed is the cone's index, so reordering the layout's cones changes which is heavy. A
        // scatter of 0.5 gives 75 kg.
        const float mass = std::lerp(LightestCone, HeaviestCone, Props::Scatter(static_cast<int>(index) + 40));
        const Builder cone = stage.Child("Cone").At(onGround(layout.Cones[index])).Shows(mesh);
        cone.Add<BoxCollider>({._center = {0, ConeBox.y / 2, 0}, ._size = ConeBox});
        cone.Add<TrafficCone>({._rBody = cone.Add<RigidBody>({._mass = mass}), ._impulse = ConeImpulse});
    }
}

// The turn is the row's yaw less 90 because the arrows run along the canvas's +x: for a yaw of 0
// it is -90, which swings +x round to the course's +z.
void addArrows(Builder stage, const CourseLayout& layout) {
    for (const CourseLayout::ArrowRow& row : layout.Arrows) {
        // Lying on the road, with the canvas's +x along the way.
        const Builder place = stage.Child("GuideArrow").At(onGround(row.Place, 0.02f)).Turned({90, row.Yaw - 90, 0});
        const UiBuilder canvas = WorldCanvas(place, ArrowCanvas, ArrowCanvasWidth);
        std::vector<Ref<RectTransform>> arrows;
        for (const float x : ArrowStartX) {
            arrows.push_back(canvas.Child("Arrow")
                                 .Place({x, 0}, ArrowSize)
                                 .Scaled(GuideArrow::RearScale)
                                 .Shows(Sprites::Arrow(), ArrowTint));
        }
        // `GuideArrow` gets the arrows in the order of `ArrowStartX`, front first, all still at
        // the rear scale.
        canvas.Add<GuideArrow>({._arrows = arrows});
    }
}

Ref<Goal> addGoal(Builder stage, const CourseLayout& layout) {
    const Builder goal = stage.Child("Goal").At(onGround(layout.Goal));
    // A trigger reports the tanker without stopping it. It reaches only 1 m before and behind the
    // goal, far less than the painted bay.
    goal.Add<BoxCollider>({._center = {0, GoalTrigger.y / 2, 0}, ._size = GoalTrigger, ._isTrigger = true});
    const Effects::Effect glow = Effects::Beacon(goal.Child("Glow").At({0, 0.05f, 0}),
                                                 {.Scale = GoalGlowScale, .Starts = Effects::Start::WhenShown});
    return goal.Add<Goal>({._particle = glow});
}

/// The delivery hose, from the tanker's valve down to the filling point of the station's tank.
Mesh hose(float side) {
    // Measured from the goal, where the tanker parks unturned; `side` mirrors x alone.
    const Vec3 valve{side * 1.16f, 0.8f, 0.35f};
    const Vec3 cap{side * 1.95f, 0.1f, 1.15f};
    Model model;
    model.Add(Cylinder(0.3f, 0.1f, 0.02f)).At({cap.x, 0.02f, cap.z}).Painted(Palette::Yellow);
    model.Add(Cylinder(0.12f, 0.22f, 0.02f)).At(cap).Painted(Palette::Chrome);
    // The third point hangs 0.45 m above the cap, so that the hose comes down onto it from above.
    model.Add(Tube(Spline({valve, valve + Vec3(side * 0.35f, -0.25f, 0), cap + Vec3(0, 0.45f, -0.2f), cap}), 0.065f))
        .Painted(Palette::Ink)
        .Glossy(0.3f);
    model.Add(Cylinder(0.1f, 0.18f, 0.02f)).Turned({0, 0, 90}).At(valve).Painted(Palette::Chrome);
    return model.Build();
}

StagePropsFields::Staff addStaff(Builder stage, const CourseLayout& layout, int staffIndex) {
    const float side = layout.IsStaffOnLeft ? -1.0f : 1.0f;
    // For the depot yard, with its goal at (7, 76) and the staff on the left, this is x = 4.7, z =
    // 75.7.
    const Vec3 post = onGround(layout.Goal) + Vec3(side * StaffFromGoal.x, 0, StaffFromGoal.z);
    const Builder figure = stage.Child("StaffPost")
                               .At(post)
                               .Turned({0, side * StaffPostYaw, 0})
                               .Child("Staff")
                               .Turned({0, side * StaffFillingYaw, 0});
    People::AddFootShadow(figure);
    const ClipPtr filling = Clips::Perform(Clips::Gesture::Idle);
    const Ref<ClipPlayer> player =
        People::AddPerson(figure, People::Cast::EliteStaff(staffIndex), People::DetailLevel::Wide);
    // Only the inner figure is hidden; the post around it keeps its place and yaw.
    figure.Inactive();
    return {._animation = player, ._refueling = filling, ._thanks = Clips::Perform(Clips::Gesture::Thanks)};
}

ObjectRef addNozzle(Builder stage, const CourseLayout& layout) {
    const float side = layout.IsStaffOnLeft ? -1.0f : 1.0f;
    // The side is part of the key, since the mesh depends on it: with one key for both, a
    // left-hand course could be given the right-hand hose.
    const MeshPtr mesh =
        CachedMesh(side < 0 ? "Delivery/HoseLeft" : "Delivery/HoseRight", [side] { return hose(side); });
    return stage.Child("Nozzle").At(onGround(layout.Goal)).Shows(mesh).Inactive();
}

} // namespace

Ref<StageProps> BuildCourse(Builder parent, StageType course, ObjectRef wheel) {
    // Throws `std::out_of_range` for a stage outside the table, before any object is made.
    const CourseLayout& layout = CourseOf(course);
    const int staffIndex = static_cast<int>(course);
    const Builder stage = parent.Child(layout.Name).At(layout.Origin);
    stage.Child("Scenery").Add<CourseSceneryShow>({._stage = course});
    addColliders(stage, layout);
    addCones(stage, layout);
    addArrows(stage, layout);
    const Builder message = stage.Child("Message");
    // It stays up for the whole drive, and goes with the message when the goal is reached.
    StaysWhileShown(RubHint(message, "HINT_DELIVERY", Spot(wheel), {150, 0}, CaptionPlace::Top));

    // The braces are evaluated from top to bottom, so the start, goal, staff and nozzle are
    // created in that order.
    const Ref<StageProps> props = stage.Add<StageProps>({
        ._startPosition = stage.Child("Start").At(onGround(layout.Start)),
        ._goal = addGoal(stage, layout),
        ._message = message,
        ._staff = addStaff(stage, layout, staffIndex),
        ._nozzle = addNozzle(stage, layout),
    });
    stage.Inactive();
    return props;
}

} // namespace Pellbrook::Content
