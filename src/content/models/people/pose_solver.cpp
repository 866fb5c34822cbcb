/*
 * Turns a pose into the offset, rotation and scale of each joint relative to its parent. Solve
 * turns the trunk first, because the arms are worked out in the chest's space and the legs start
 * from the turned pelvis. Both limbs go through the same two-bone solution, whose rotations are
 * then made relative by undoing the parent's. The skirt reads the finished thighs and so has to
 * follow the legs; the face depends on nothing else.
 */
#include "content/models/people/pose_solver.h"

#include "engine/math/scalar.h"

namespace Pellbrook::Content::People {
namespace {

using Joints = PerJoint<JointPose>;

/// A shoulder gives this much to let a short toy arm reach something.
constexpr float ShoulderGive = 0.055f;

struct Limb {
    Quat Upper;
    Quat Lower;
};

/// The rotation that lays a hanging bone along `direction`, with its X axis on the hinge.
Quat boneAlong(Vec3 direction, Vec3 hinge) {
    // The columns are where X, Y and Z end up; Y gets -direction because a hanging bone points
    // down. Direction and hinge must be unit vectors at right angles, or the matrix is no
    // rotation.
    return glm::quat_cast(Mat3(hinge, -direction, glm::cross(hinge, -direction)));
}

/// Bends two bones so that they span `reach`, the middle joint towards `bulge`. `facing` is 1 where that joint is on
/// the limb's front (a knee) and -1 where it is on its back.
Limb bendLimb(Vec3 reach, Vec3 bulge, float upper, float lower, float facing) {
    // Keeps the triangle possible: an arm of 0.185 and 0.165 spans 0.07 to 0.35, and a target
    // further off is only pointed at.
    const float span = std::clamp(glm::length(reach), std::abs(upper - lower) + 0.05f, upper + lower);
    const Vec3 along = Normalized(reach);
    // Only the part of the bulge square to the reach counts, so the bulge must not lie along the
    // reach.
    const Vec3 aside = Normalized(bulge - along * glm::dot(bulge, along));
    // The law of cosines gives how far along the reach the middle joint sits. For an arm spanning
    // 0.3 that is 0.162, and the next line puts the elbow 0.090 to the side.
    const float toMiddle = (upper * upper - lower * lower + span * span) / (2 * span);
    const Vec3 middle = along * toMiddle + aside * std::sqrt(std::max(0.0f, upper * upper - toMiddle * toMiddle));
    // Both bones share this hinge, so the limb bends in one plane. A leg hanging down with its
    // knee forward gets +X, which is no turn from the modelled pose.
    const Vec3 hinge = glm::cross(aside, along) * facing;
    return {boneAlong(Normalized(middle), hinge), boneAlong(Normalized(along * span - middle), hinge)};
}

void solveFingers(Joints& joints, Side side, const Arm& arm) {
    constexpr float FistCurl = 118;
    const float curl = -Outward(side) * FistCurl * arm.Grip;
    joints[OnSide(side, Joint::LeftFingers)].Rotation = AngleAxis(curl, Axis::Forward);
    // Point takes the curl out of the index finger alone: at 1 it stays straight even in a fist.
    joints[OnSide(side, Joint::LeftIndex)].Rotation = AngleAxis(curl * 0.92f * (1 - arm.Point), Axis::Forward);

    const Vec3 tucked = Lerp(ModelledThumb, Vec3(-0.75f, -0.62f, 0.22f), arm.Grip);
    // Applied after the grip, so a Thumb of 1 sticks out however tight the fist is.
    const Vec3 thumb = Lerp(tucked, Vec3(0, -0.1f, 1), arm.Thumb);
    joints[OnSide(side, Joint::LeftThumb)].Rotation = FromToRotation(OnSide(side, ModelledThumb), OnSide(side, thumb));
}

/// Works in the chest's space. `chest` is its rotation and `chestAt` its place, measured from the hips.
void solveArm(Joints& joints, Side side, const Arm& arm, Quat chest, Vec3 chestAt) {
    using namespace Measure;
    const Quat intoChest = glm::inverse(chest);
    const auto direction = [&](Vec3 outward) {
        return Lerp(OnSide(side, outward), intoChest * OnSide(side, outward), arm.Anchored);
    };
    // The wrist is given from the hips but needed from the chest, 0.22 higher. With pelvis and
    // trunk unturned, this and the anchored place agree.
    const Vec3 carried = OnSide(side, arm.Wrist) - Axis::Up * (ChestHeight - HipsHeight);
    const Vec3 anchored = intoChest * (OnSide(side, arm.Wrist) - chestAt);
    const Vec3 shoulder = OnSide(side, {ShoulderOut, ShoulderHeight - ChestHeight, 0});
    const Vec3 reach = Lerp(carried, anchored, arm.Anchored) - shoulder;

    // The shoulder gives before the arm is straight, so that the elbow never snaps.
    const Vec3 give =
        Normalized(reach) * std::clamp(glm::length(reach) - (UpperArm + Forearm) * 0.98f, 0.0f, ShoulderGive);
    // Offering lies 0.390 from the shoulder: the shoulder gives 0.047 and the arm spans the other
    // 0.343, 98% of its length. Once the give is used up, bendLimb limits the rest.
    const Limb limb = bendLimb(reach - give, direction(arm.Elbow), UpperArm, Forearm, -1);

    const Vec3 fingers = Normalized(limb.Lower * -Axis::Up + direction(arm.Fingers));
    // Half way between two opposite directions there is none: the palm then turns over by facing inwards.
    const float vagueness = std::max(0.0f, 1 - glm::length(arm.Palm));
    // A palm of length 1 or more is left alone; one that has blended to zero becomes (-1, 0, 0),
    // inwards.
    const Vec3 palm = direction(arm.Palm - Axis::Right * vagueness);
    // Taking out the part along the fingers leaves the right angle that boneAlong needs.
    const Vec3 back = -Normalized(palm - fingers * glm::dot(palm, fingers));
    // The sign makes the hinge +X for either hand when it hangs with its palm inwards, as
    // modelled.
    const Quat hand = boneAlong(fingers, back * Outward(side));

    // Upper is already relative to the chest, the arm's parent; forearm and wrist have to undo the
    // bone above them.
    joints[OnSide(side, Joint::LeftArm)] = {give, limb.Upper};
    joints[OnSide(side, Joint::LeftForearm)].Rotation = glm::inverse(limb.Upper) * limb.Lower;
    joints[OnSide(side, Joint::LeftWrist)].Rotation = glm::inverse(limb.Lower) * hand;
    solveFingers(joints, side, arm);
}

void solveLeg(Joints& joints, Side side, const Foot& foot, Vec3 hips, Quat pelvis) {
    using namespace Measure;
    constexpr float ToeLength = 0.13f;
    constexpr float HeelLength = 0.06f;
    const Quat heading = AngleAxis(foot.Splay * Outward(side), Axis::Up);
    const float tilt = std::sin(Radians(foot.Pitch));
    // Raises the ankle as the foot tips over its toes or heel, so that the lower end does not sink
    // into the ground. A pitch of 25 lifts it by 0.044.
    const float lift = tilt > 0 ? tilt * ToeLength * 0.8f : -tilt * HeelLength;
    const Vec3 ankle = OnSide(side, foot.Sole) + Axis::Up * (AnkleHeight + lift);
    const Vec3 top = hips + pelvis * OnSide(side, {LegOut, LegTop - HipsHeight, 0});
    // The small upward part still gives the knee a side to bend to when the leg reaches straight
    // ahead.
    const Limb limb = bendLimb(ankle - top, heading * Vec3(0, 0.25f, 1), Thigh, Shin, 1);

    joints[OnSide(side, Joint::LeftThigh)].Rotation = glm::inverse(pelvis) * limb.Upper;
    joints[OnSide(side, Joint::LeftShin)].Rotation = glm::inverse(limb.Upper) * limb.Lower;
    // Undoing the whole leg leaves the foot with just its own heading and pitch, whatever the knee
    // does.
    joints[OnSide(side, Joint::LeftFoot)].Rotation =
        glm::inverse(limb.Lower) * heading * AngleAxis(foot.Pitch, Axis::Right);
}

/// A skirt rides up as the thighs rise, which then carry its cloth.
void solveSkirt(Joints& joints) {
    constexpr float SeatedLength = 0.42f;
    const Vec3 thighs =
        Normalized(joints[Joint::LeftThigh].Rotation * -Axis::Up + joints[Joint::RightThigh].Rotation * -Axis::Up);
    // 0 with the thighs hanging, 90 with them level in front, relative to the pelvis.
    const float raised = Degrees(std::atan2(thighs.z, -thighs.y));
    joints[Joint::Skirt].Rotation = AngleAxis(-0.4f * std::min(raised, 30.0f), Axis::Right);
    // Shortening starts at 35 degrees and is complete at 60; half way, at 47.5, the length is
    // 0.71.
    joints[Joint::Skirt].Scale.y = Lerp(1.0f, SeatedLength, InverseLerp(35, 60, raised));
}

void solveFace(Joints& joints, const Expression& face) {
    const auto show = [&](Joint joint, bool isShown, Vec3 scale) {
        joints[joint].IsShown = isShown;
        joints[joint].Scale = scale;
    };
    const bool isJoyful = face.Joy >= 0.5f;
    // Joy narrows the eyes before the arcs replace them: 0.4 leaves 0.36 of their height. The
    // floor of 0.1 keeps shut eyes visible as slits.
    show(Joint::Eyes, !isJoyful, {1, std::max(0.1f, face.Eyes * (1 - face.Joy * 1.6f)), 1});
    show(Joint::HappyEyes, isJoyful, Vec3(1));
    joints[Joint::Pupils].Rotation = AngleAxis(face.Gaze * 3, Axis::Up);
    for (const Side side : BothSides) {
        joints[OnSide(side, Joint::LeftBrow)].Rotation =
            FromEuler({-4.5f * face.Brows, 0, 26 * face.Anger * Outward(side)});
    }

    // The two flags pick exactly one of four mouths; a Smile of 0 counts as smiling. Shocked, at
    // -1 and fully open, shows Gasp.
    const bool isOpen = face.Open > 0.12f;
    const bool isSmiling = face.Smile >= 0;
    const float curve = Lerp(0.45f, 1.05f, std::abs(face.Smile));
    const float opening = Lerp(0.25f, 1.0f, face.Open);
    show(Joint::Smile, !isOpen && isSmiling, {Lerp(0.75f, 1.05f, face.Smile), curve, 1});
    show(Joint::Frown, !isOpen && !isSmiling, {1, curve, 1});
    show(Joint::Laugh, isOpen && isSmiling, {Lerp(0.7f, 1.0f, face.Smile), opening, opening});
    show(Joint::Gasp, isOpen && !isSmiling, {1, opening, opening});
}

} // namespace

PerJoint<JointPose> Solve(const Pose& pose) {
    using namespace Measure;
    Joints joints;
    const Quat pelvis = FromEuler(pose.Pelvis);
    // Offsets count from the skeleton's own place, so hips at standing height give none.
    joints[Joint::Hips] = {pose.Hips - Axis::Up * HipsHeight, pelvis};

    const Quat trunk = FromEuler(pose.Trunk);
    joints[Joint::Spine].Rotation = trunk;
    const Quat neck = FromEuler(pose.Head * 0.3f);
    joints[Joint::Neck].Rotation = neck;
    // The neck takes 30% of the angles and the head whatever is left, so together they turn
    // exactly by pose.Head.
    joints[Joint::Head].Rotation = glm::inverse(neck) * FromEuler(pose.Head);

    // Follows the spine from the hips: 0.03 up the pelvis, then 0.19 along the turned trunk.
    const Vec3 chestAt =
        pelvis * (Axis::Up * (SpineHeight - HipsHeight) + trunk * Axis::Up * (ChestHeight - SpineHeight));
    for (const Side side : BothSides) {
        const auto index = static_cast<std::size_t>(side);
        solveArm(joints, side, pose.Hands[index], pelvis * trunk, chestAt);
        solveLeg(joints, side, pose.Feet[index], pose.Hips, pelvis);
    }
    solveSkirt(joints);
    solveFace(joints, pose.Face);
    return joints;
}

} // namespace Pellbrook::Content::People
