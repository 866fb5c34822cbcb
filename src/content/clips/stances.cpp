/*
 * Works out how a figure stands or sits in each stance. For a seated figure, the grips and
 * footrests come from the vehicle's own measures, and wrists and feet are placed back from them so
 * that hands and soles meet the controls. `AttentivePose` starts from the same rest pose and turns
 * the figure aside, which keeps whatever it does not change, such as the feet, on the controls.
 */
#include "content/clips/stances.h"

#include "content/models/vehicles/interior.h"
#include "content/models/vehicles/motorcycle.h"
#include "engine/math/scalar.h"

namespace Pellbrook::Content::Clips {
namespace {

using namespace People;

/// Where a vehicle has its controls, measured from the hips with x outwards.
struct Cockpit {
    Vec3 Grip;
    Vec3 Footrest;
    float Lean; ///< Degrees.
};

Cockpit astride(Vehicles::MotorcycleKind kind, float lean) {
    const Vehicles::MotorcycleRecipe& bike = Vehicles::RecipeOf(kind);
    return {bike.GripFromSeat, bike.PegFromSeat, lean};
}

Cockpit cockpitOf(Stance stance) {
    // A point on the rim about 11 degrees above the horizontal. As x counts outwards, it serves
    // both hands.
    const Vec3 onRim = Normalized(Vec3(1, 0.2f, 0)) * Vehicles::SteeringWheelRadius;
    const Vec3 pedal{0.11f, -0.2f, 0.42f};
    switch (stance) {
    case Stance::BigCruiser:
        return astride(Vehicles::MotorcycleKind::BigCruiser, -6);
    case Stance::Cruiser:
        return astride(Vehicles::MotorcycleKind::Cruiser, 6);
    case Stance::NakedBike:
        return astride(Vehicles::MotorcycleKind::Naked, 27);
    default:
        return {Vehicles::SteeringWheelFromSeat + onRim, pedal, 0};
    }
}

Pose seated(Stance stance) {
    const Cockpit cockpit = cockpitOf(stance);
    const bool isCar = stance == Stance::Car;
    const Vec3 wristToGrip = isCar ? Vec3(-0.035f, 0.02f, 0.075f) : Vec3(0, -0.035f, 0.075f);
    // The target is where the hand closes, so the wrist is set back from it by the distance
    // between the two, 0.075 of it along the reach.
    const Arm steering{.Wrist = cockpit.Grip - wristToGrip,
                       .Palm = isCar ? Vec3(-1, -0.3f, 0) : Vec3(0, -1, 0),
                       .Fingers{0, 0, 0.8f},
                       .Elbow{0.7f, -1, -0.2f},
                       .Grip = 0.85f,
                       .Anchored = 1};
    const Vec3 hips{0, Measure::SeatedHipsHeight, 0};
    const Vec3 soleToFootrest{0, isCar ? 0.0f : 0.055f, 0.04f};
    // Feet are measured from the figure's origin and the footrest from the hips, so the hips are
    // added. In the car, hips at 0.5 put the foot at (0.11, 0.3, 0.38).
    const Foot foot{hips + cockpit.Footrest - soleToFootrest, isCar ? -25.0f : 0.0f, isCar ? 5.0f : 24.0f};
    // Half the lean goes to the pelvis and half to the trunk, and the head takes back all of it. A
    // lean of 27 gives 13.5, 13.5 and -27, which keeps the eyes on the road.
    return Pose{.Hips = hips}
        .Sway({cockpit.Lean / 2, 0, 0})
        .Bend({cockpit.Lean / 2, 0, 0})
        .Look({-cockpit.Lean, 0, 0})
        .Both(steering)
        .Step(foot, foot);
}

} // namespace

Pose RestPose(Stance stance) {
    return stance == Stance::Standing ? Pose() : seated(stance);
}

Pose AttentivePose(Stance stance) {
    const Pose rest = RestPose(stance);
    if (stance == Stance::Standing) {
        return rest.Look({-2, 0, 3});
    }
    if (stance == Stance::Car) {
        const Arm onSill{
            .Wrist{0.36f, 0.37f, 0.13f}, .Palm{0, -1, 0}, .Elbow{1, -0.5f, -1}, .Grip = 0.45f, .Anchored = 1};
        return rest.Shift({-0.04f, 0, 0}).Sway({0, -14, 0}).Bend({6, -32, 0}).Look({-8, -26, 0}).Left(onSill);
    }
    Pose turned = rest.Left(Arms::OnHip);
    // Keeps 0.6 of the lean, so a rider sits up somewhat as he turns.
    turned.Pelvis = rest.Pelvis * 0.6f + Vec3(0, -14, 0);
    turned.Trunk = rest.Trunk * 0.6f + Vec3(0, -28, 0);
    // However far the rider leans, his head stays upright.
    const Quat chest = FromEuler(turned.Pelvis) * FromEuler(turned.Trunk);
    // Undoes the chest's turn before applying the wanted one, so chest and head together come to
    // (-5, -62, 0) for every bike.
    const Vec3 head = ToEuler(glm::inverse(chest) * FromEuler({-5, -62, 0}));
    // Brings each angle to its shortest equivalent, such as 340 to -20, so that the neck does not
    // turn the long way round.
    turned.Head = {DeltaAngle(0, head.x), DeltaAngle(0, head.y), DeltaAngle(0, head.z)};
    return turned;
}

} // namespace Pellbrook::Content::Clips
