/*
 * Supplies ready-made arms and derives one pose from another. Each operation changes a copy and
 * returns it, so calls chain and shared poses stay as they are. Shift, Sway, Bend and Look add up
 * when repeated, while Left, Right, Both, Step and Feel replace, so the last call wins. The front
 * of Hands and Feet is the left side, which is how the solver reads them.
 */
#include "content/models/people/pose.h"

namespace Pellbrook::Content::People {

namespace Arms {
const Arm Hanging{};
const Arm OnHip{
    .Wrist{0.255f, 0.11f, 0.03f}, .Palm{0, -0.3f, -1}, .Fingers{-0.5f, -0.4f, 0.1f}, .Elbow{1, 0, -0.3f}, .Grip = 0.9f};
const Arm Waving{.Wrist{0.41f, 0.52f, 0.12f}, .Palm{0, 0, 1}, .Elbow{0.6f, -1, 0}, .Grip = 0, .Thumb = 0.8f};
const Arm Raised{.Wrist{0.41f, 0.66f, 0.08f}, .Palm{-0.3f, 0, 1}, .Elbow{1, -0.5f, 0}, .Grip = 1};
const Arm HandsUp{
    .Wrist{0.42f, 0.58f, 0.06f}, .Palm{0, 0, 1}, .Fingers{0, 0.5f, 0}, .Elbow{1, -0.8f, 0}, .Grip = 0, .Thumb = 1};
const Arm Guard{.Wrist{0.22f, 0.29f, 0.23f}, .Palm{-1, 0, -0.4f}, .Elbow{0.4f, -1, -0.2f}, .Grip = 1};
const Arm ThumbUp{.Wrist{0.25f, 0.37f, 0.29f},
                  .Palm{-1, 0, -0.5f},
                  .Fingers{-0.6f, -0.6f, 0.5f},
                  .Elbow{0.5f, -1, 0},
                  .Grip = 1,
                  .Thumb = 1};
const Arm Pointing{.Wrist{0.21f, 0.37f, 0.37f}, .Palm{-0.5f, -1, 0}, .Elbow{0.6f, -1, 0}, .Grip = 1, .Point = 1};
const Arm Offering{.Wrist{0.17f, 0.33f, 0.39f}, .Palm{-0.25f, 1, 0}, .Elbow{0.3f, -1, 0}, .Grip = 0.15f, .Thumb = 0.4f};
const Arm Shrugging{.Wrist{0.36f, 0.24f, 0.17f},
                    .Palm{-0.1f, 1, 0.2f},
                    .Fingers{0.4f, 0, 0},
                    .Elbow{0.1f, -1, -0.3f},
                    .Grip = 0.08f,
                    .Thumb = 0.8f};
const Arm Holding{.Wrist{0.2f, 0.2f, 0.24f}, .Palm{-1, 0, 0}, .Elbow{0.4f, -1, -0.4f}, .Grip = 0.75f};
const Arm OnHeart{
    .Wrist{0.11f, 0.24f, 0.21f}, .Palm{0, 0, -1}, .Fingers{-1, 0.4f, -0.6f}, .Elbow{1, -0.8f, 0}, .Grip = 0.1f};
const Arm Folded{
    .Wrist{0.07f, 0.19f, 0.23f}, .Palm{0, -0.2f, -1}, .Fingers{-1, 0, -0.7f}, .Elbow{1, -0.5f, 0.3f}, .Grip = 0.6f};
} // namespace Arms

Arm Arm::At(Vec3 wrist) const {
    // The difference cancels the old wrist, so the argument is a place here and a step in Moved.
    return Moved(wrist - Wrist);
}

Arm Arm::Moved(Vec3 by) const {
    Arm arm = *this;
    arm.Wrist += by;
    return arm;
}

Pose Pose::Shift(Vec3 metres) const {
    Pose pose = *this;
    // The feet stay where they stand, so lowering the hips bends the knees once the pose is
    // solved.
    pose.Hips += metres;
    return pose;
}

Pose Pose::Sway(Vec3 pelvisDegrees) const {
    Pose pose = *this;
    pose.Pelvis += pelvisDegrees;
    return pose;
}

Pose Pose::Bend(Vec3 trunkDegrees) const {
    Pose pose = *this;
    pose.Trunk += trunkDegrees;
    return pose;
}

Pose Pose::Look(Vec3 headDegrees) const {
    Pose pose = *this;
    // Adds to the default pitch of -4: Look({4, 0, 0}) on a fresh pose brings the head level with
    // the trunk.
    pose.Head += headDegrees;
    return pose;
}

Pose Pose::Left(const Arm& arm) const {
    Pose pose = *this;
    pose.Hands.front() = arm;
    return pose;
}

Pose Pose::Right(const Arm& arm) const {
    Pose pose = *this;
    pose.Hands.back() = arm;
    return pose;
}

Pose Pose::Both(const Arm& arm) const {
    return Left(arm).Right(arm);
}

Pose Pose::Step(const Foot& left, const Foot& right) const {
    Pose pose = *this;
    pose.Feet = {left, right};
    return pose;
}

Pose Pose::Feel(const Expression& face) const {
    Pose pose = *this;
    pose.Face = face;
    return pose;
}

Pose Pose::Jump(float metres) const {
    constexpr float ToesDown = 25;
    Pose pose = Shift({0, metres, 0});
    for (Foot& foot : pose.Feet) {
        // The soles rise as far as the hips, or the legs would have to stretch or fold.
        foot.Sole.y += metres;
        foot.Pitch += ToesDown;
    }
    return pose;
}

Pose Pose::Mirrored() const {
    // A mirror keeps pitch but reverses yaw and roll: a trunk at (10, 20, 5) becomes (10, -20,
    // -5).
    const Vec3 mirroredTurn{1, -1, -1};
    // Arms and feet count x outwards, so trading sides mirrors them with no change of sign. Both
    // hands are read from this pose, not from the copy, so neither overwrites the other.
    Pose pose = Left(Hands.back()).Right(Hands.front()).Step(Feet.back(), Feet.front());
    pose.Hips.x = -Hips.x;
    pose.Pelvis *= mirroredTurn;
    pose.Trunk *= mirroredTurn;
    pose.Head *= mirroredTurn;
    pose.Face.Gaze = -Face.Gaze;
    return pose;
}

} // namespace Pellbrook::Content::People
