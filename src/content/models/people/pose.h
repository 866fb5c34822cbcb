#pragma once

#include "content/models/people/skeleton.h"

namespace Pellbrook::Content::People {

/// What an arm does. X is measured outwards, so one description serves either side. The shoulder is at
/// (0.18, 0.32, 0), the mouth at (0, 0.57, 0.24), and a wrist gets 0.35 from its shoulder, 0.4 at a stretch.
struct Arm {
    Vec3 Wrist{0.275f, -0.003f, 0.035f}; ///< From the hips, and carried along by the chest.
    Vec3 Palm{-1, 0, -0.25f};            ///< Where the palm faces.
    Vec3 Fingers{0, 0, 0};               ///< Bends the hand this way from the line of the forearm.
    Vec3 Elbow{0.6f, -0.5f, -0.6f};      ///< Where the elbow points.
    float Grip = 0.25f;                  ///< 0 is a flat hand, 1 a fist.
    float Point = 0;                     ///< 1 keeps the index finger straight.
    float Thumb = 0;                     ///< 1 sticks the thumb out.
    float Anchored = 0;                  ///< 1 keeps the hand in place while the trunk turns: on a wheel, on a counter.

    /// The same hand somewhere else.
    Arm At(Vec3 wrist) const;
    Arm Moved(Vec3 by) const;
};

/// Where a foot stands, in the figure's space, with x measured outwards.
struct Foot {
    Vec3 Sole{0.105f, 0, 0}; ///< The point of the sole below the ankle.
    float Pitch = 0;         ///< Degrees; positive lifts the heel.
    float Splay = 9;         ///< Degrees by which toes and knee point outwards.
};

struct Expression {
    float Smile = 0.8f; ///< From -1, a frown, to 1.
    float Open = 0;     ///< How far the mouth is open; round unless it smiles.
    float Eyes = 1;     ///< 0 is shut, above 1 is wide.
    float Joy = 0;      ///< From 0.5 on the eyes are two happy arcs.
    float Brows = 0;    ///< From -1, lowered, to 1, raised.
    float Anger = 0;    ///< From -1, worried, to 1.
    float Gaze = 0;     ///< From -1, to the figure's left, to 1.
};

/// A whole figure at one moment; by default it stands at ease. Angles are degrees of (pitch, yaw, roll): positive
/// leans forward, turns to the figure's right, and tips to its left. Every method returns a changed copy.
struct Pose {
    Vec3 Hips{0, Measure::HipsHeight, 0};
    Vec3 Pelvis{0, 0, 0};
    Vec3 Trunk{0, 0, 0}; ///< On top of the pelvis.
    Vec3 Head{-4, 0, 0}; ///< On top of the trunk.
    std::array<Arm, 2> Hands{};
    std::array<Foot, 2> Feet{};
    Expression Face{};

    // These four add to what the pose has.
    Pose Shift(Vec3 metres) const;
    Pose Sway(Vec3 pelvisDegrees) const;
    Pose Bend(Vec3 trunkDegrees) const;
    Pose Look(Vec3 headDegrees) const;

    Pose Left(const Arm& arm) const;
    Pose Right(const Arm& arm) const;
    Pose Both(const Arm& arm) const;
    Pose Step(const Foot& left, const Foot& right) const;
    Pose Feel(const Expression& face) const;
    /// Hips and feet off the ground together.
    Pose Jump(float metres) const;
    /// Left for right.
    Pose Mirrored() const;
};

/// Arms that many poses share.
namespace Arms {
extern const Arm Hanging;
extern const Arm OnHip;
extern const Arm Waving;
extern const Arm Raised;  ///< A fist in the air.
extern const Arm HandsUp; ///< Open, beside the head.
extern const Arm Guard;   ///< A fist before the shoulder.
extern const Arm ThumbUp;
extern const Arm Pointing; ///< Straight ahead.
extern const Arm Offering; ///< Held out, palm up.
extern const Arm Shrugging;
extern const Arm Holding; ///< Round something upright, before the body.
extern const Arm OnHeart;
extern const Arm Folded; ///< Across the belly.
} // namespace Arms

namespace Faces {
inline constexpr Expression Calm{};
inline constexpr Expression Glad{.Smile = 1, .Open = 0.8f, .Brows = 0.5f};
inline constexpr Expression Content{.Smile = 1, .Joy = 1, .Brows = 0.3f};
inline constexpr Expression Delighted{.Smile = 1, .Open = 1, .Joy = 1, .Brows = 0.8f};
inline constexpr Expression Curious{.Smile = 0.3f, .Brows = 0.8f};
inline constexpr Expression Shocked{.Smile = -1, .Open = 1, .Eyes = 1.2f, .Brows = 1, .Anger = -0.5f};
inline constexpr Expression Sad{.Smile = -1, .Eyes = 0.85f, .Brows = 0.3f, .Anger = -1};
inline constexpr Expression Cross{.Smile = -1, .Eyes = 0.75f, .Brows = -0.7f, .Anger = 1};
inline constexpr Expression Sly{.Smile = 1, .Eyes = 0.7f, .Brows = -0.4f, .Anger = 0.8f};
} // namespace Faces

} // namespace Pellbrook::Content::People
