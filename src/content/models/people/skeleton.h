#pragma once

#include "engine/math/rotation.h"

#include <array>
#include <string_view>

namespace Pellbrook::Content::People {

using namespace Engine;

/// A wide view gets about 2,000 triangles to a figure, a close-up about 13,000.
enum class DetailLevel { Wide, CloseUp };

/// The joints that every figure has, parents first. Each is a scene object of the same name. A limb's joints follow
/// each other, the left limb's before the right's.
enum class Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftArm,
    LeftForearm,
    LeftWrist,
    LeftIndex,
    LeftFingers,
    LeftThumb,
    RightArm,
    RightForearm,
    RightWrist,
    RightIndex,
    RightFingers,
    RightThumb,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
    Skirt,
    Eyes,
    Pupils,
    HappyEyes,
    LeftBrow,
    RightBrow,
    Smile,
    Frown,
    Laugh,
    Gasp,
};

inline constexpr std::size_t JointCount = static_cast<std::size_t>(Joint::Gasp) + 1;

inline constexpr auto AllJoints = [] {
    std::array<Joint, JointCount> joints{};
    for (std::size_t i = 0; i < JointCount; ++i) {
        joints[i] = static_cast<Joint>(i);
    }
    return joints;
}();

/// One value for each joint.
template <class T>
struct PerJoint : std::array<T, JointCount> {
    T& operator[](Joint joint) { return this->at(static_cast<std::size_t>(joint)); }
    const T& operator[](Joint joint) const { return this->at(static_cast<std::size_t>(joint)); }
};

/// The figure's own sides: it faces +Z, so its right is +X.
enum class Side { Left, Right };
inline constexpr std::array BothSides{Side::Left, Side::Right};

constexpr float Outward(Side side) {
    return side == Side::Left ? -1.0f : 1.0f;
}

/// Turns a point whose x is measured outwards into one on that side of the figure.
inline Vec3 OnSide(Side side, Vec3 point) {
    return {point.x * Outward(side), point.y, point.z};
}

/// The joint of `side` that matches a left one.
Joint OnSide(Side side, Joint left);

/// Paths below a figure's root.
inline constexpr std::string_view HeadPath = "Hips/Spine/Chest/Neck/Head";
/// At the wrist: +X runs along the fingers and +Y out of the palm.
inline constexpr std::string_view RightHandPath = "Hips/Spine/Chest/RightArm/RightForearm/RightWrist/RightHand";
/// In the hollow of each fist: +Y points to the thumb and +Z along the fingers.
inline constexpr std::string_view RightGripPath = "Hips/Spine/Chest/RightArm/RightForearm/RightWrist/RightGrip";
inline constexpr std::string_view LeftGripPath = "Hips/Spine/Chest/LeftArm/LeftForearm/LeftWrist/LeftGrip";

/// The measures of the average figure, in metres. Heights are above the ground, standing.
namespace Measure {
inline constexpr float Height = 1.58f;
inline constexpr float HipsHeight = 0.6f;
inline constexpr float SeatedHipsHeight = 0.5f;
inline constexpr float SpineHeight = 0.63f;
inline constexpr float ChestHeight = 0.82f;
inline constexpr float ShoulderHeight = 0.922f;
inline constexpr float NeckHeight = 1.0f;
inline constexpr float HeadHeight = 1.05f;
inline constexpr float FaceHeight = 1.285f;
inline constexpr float ShoulderOut = 0.18f;
inline constexpr float UpperArm = 0.185f;
inline constexpr float Forearm = 0.165f;
inline constexpr float Palm = 0.088f;
inline constexpr float LegOut = 0.09f;
inline constexpr float LegTop = 0.556f;
inline constexpr float Thigh = 0.228f;
inline constexpr float Shin = 0.228f;
inline constexpr float AnkleHeight = LegTop - Thigh - Shin;
} // namespace Measure

/// Where the joints of one figure are while it is modelled: upright, limbs hanging straight, palms inwards.
struct Skeleton {
    PerJoint<Vec3> Positions{}; ///< In the figure's space.
    PerJoint<Quat> Rotations{}; ///< Only the mouths are tilted, to lie on the face.
    Joint FaceBearer = Joint::Head;
    float HandSize = 1;

    /// The hips are their own parent.
    Joint ParentOf(Joint joint) const;
};

/// A skeleton with its face joints still to be placed. `rise` lengthens the trunk.
Skeleton BodySkeleton(float shoulderOut = Measure::ShoulderOut, float rise = 0);

} // namespace Pellbrook::Content::People
