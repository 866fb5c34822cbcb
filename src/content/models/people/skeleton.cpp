/*
 * Places the joints of an upright figure and answers which joint matches or carries another. Both
 * answers come from arithmetic on the order of Joint, so moving an entry there changes them
 * without any error here. BodySkeleton describes the left limbs once and mirrors them through the
 * two forms of OnSide.
 */
#include "content/models/people/skeleton.h"

namespace Pellbrook::Content::People {
namespace {

Joint shifted(Joint joint, int by) {
    return static_cast<Joint>(static_cast<int>(joint) + by);
}

int distance(Joint from, Joint to) {
    return static_cast<int>(to) - static_cast<int>(from);
}

} // namespace

Joint OnSide(Side side, Joint left) {
    if (side == Side::Left) {
        return left;
    }
    // The brows are neighbours, so the distance between limbs does not fit them.
    if (left == Joint::LeftBrow) {
        return Joint::RightBrow;
    }
    // Arms are 6 entries apart and legs 3: LeftWrist, 7, becomes RightWrist, 13. Only left joints
    // may come in, as a central one would land on an unrelated joint.
    const bool isArm = left < Joint::RightArm;
    return shifted(left,
                   isArm ? distance(Joint::LeftArm, Joint::RightArm) : distance(Joint::LeftThigh, Joint::RightThigh));
}

Joint Skeleton::ParentOf(Joint joint) const {
    switch (joint) {
    case Joint::Hips:
    case Joint::LeftThigh:
    case Joint::RightThigh:
    case Joint::Skirt:
        return Joint::Hips;
    case Joint::LeftArm:
    case Joint::RightArm:
        return Joint::Chest;
    case Joint::LeftFingers:
    case Joint::LeftThumb:
        return Joint::LeftWrist;
    case Joint::RightFingers:
    case Joint::RightThumb:
        return Joint::RightWrist;
    case Joint::Pupils:
        return Joint::Eyes;
    default:
        // Face joints hang on the bearer. The others left here directly follow their parent, as a
        // shin follows its thigh; a new joint that does not needs a case above.
        return joint >= Joint::Eyes ? FaceBearer : shifted(joint, -1);
    }
}

Skeleton BodySkeleton(float shoulderOut, float rise) {
    using namespace Measure;
    Skeleton skeleton;
    PerJoint<Vec3>& at = skeleton.Positions;
    at[Joint::Hips] = {0, HipsHeight, 0};
    at[Joint::Skirt] = {0, SpineHeight, 0};
    at[Joint::Spine] = {0, SpineHeight, 0};
    // The rise starts here, so spine, skirt and legs stay put while everything above moves up
    // together.
    at[Joint::Chest] = {0, ChestHeight + rise, 0};
    at[Joint::Neck] = {0, NeckHeight + rise, 0};
    at[Joint::Head] = {0, HeadHeight + rise, 0};

    const Vec3 shoulder{shoulderOut, ShoulderHeight + rise, 0};
    // The arm hangs straight, which puts the average wrist at 0.922 - 0.35 = 0.572.
    const Vec3 wrist = shoulder - Axis::Up * (UpperArm + Forearm);
    for (const Side side : BothSides) {
        const auto place = [&](Joint left, Vec3 position) { at[OnSide(side, left)] = OnSide(side, position); };
        place(Joint::LeftArm, shoulder);
        place(Joint::LeftForearm, shoulder - Axis::Up * UpperArm);
        place(Joint::LeftWrist, wrist);
        place(Joint::LeftIndex, wrist + Vec3(-0.004f, -Palm, 0.033f));
        place(Joint::LeftFingers, wrist + Vec3(-0.004f, -Palm, -0.016f));
        place(Joint::LeftThumb, wrist + Vec3(-0.012f, -0.04f, 0.034f));
        place(Joint::LeftThigh, {LegOut, LegTop, 0});
        place(Joint::LeftShin, {LegOut, LegTop - Thigh, 0});
        place(Joint::LeftFoot, {LegOut, AnkleHeight, 0});
    }
    return skeleton;
}

} // namespace Pellbrook::Content::People
