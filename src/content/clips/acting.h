#pragma once

#include "content/models/people/pose.h"
#include "engine/animation/clip.h"

namespace Pellbrook::Content::Clips {

using namespace Engine;
using People::Arm;
using People::Expression;
using People::Foot;
using People::Pose;
namespace Arms = People::Arms;
namespace Faces = People::Faces;

/// Describes a clip for any figure as a run of poses. Feet stay planted, hands travel in arcs, and head and hands
/// trail a little behind the body.
///
///     const Pose caught = Pose().Both(Arms::HandsUp).Feel(Faces::Shocked);
///     return Acting("Surrender", Pose()).To(0.1f, Pose().Shift({0, -0.05f, 0})).To(0.25f, caught,
///     Ease::OutBack).Once();
class Acting {
public:
    Acting(std::string name, const Pose& start);

    /// Arrives at `pose` after `seconds`. Without an easing the motion flows on through it.
    Acting& To(float seconds, const Pose& pose, std::optional<Ease> easing = std::nullopt);
    Acting& Hold(float seconds);

    /// Goes to `there` and then to `back`, `times` over; each way takes `seconds`.
    Acting& Swing(int times, float seconds, const Pose& there, const Pose& back);

    /// Plays everything, also what is added later, left for right.
    Acting& Mirrored();

    /// A clip that stays in its last pose.
    ClipPtr Once() const { return Bake(false).Build(); }

    /// A clip that returns to its first pose in `seconds`, and repeats.
    ClipPtr Loop(float seconds);

    /// For a clip that keys more than the figure: add the other tracks, then build.
    ClipBuilder Bake(bool loops) const;

private:
    std::string _name;
    Keys<Pose> _keys;
    bool _isMirrored = false;
};

} // namespace Pellbrook::Content::Clips
