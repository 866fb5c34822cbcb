/*
 * Makes the looping gaits, the visitor's resized clips and the hose holder. A gait is written as
 * the four poses of one step; `cycle` passes each through a style and adds the mirrored step.
 * `walk` and `RunAs` supply those poses, with the arms and the twist of the body coming from
 * `swinging`. The parameterless functions cache their clips, while `WalkAs` and `RunAs` build a
 * new one on each call.
 */
#include "content/clips/walks.h"

#include "content/clips/clip_cache.h"
#include "content/clips/gestures.h"
#include "engine/math/scalar.h"

namespace Pellbrook::Content::Clips {
namespace {

/// The home view shows people 1.12 times their size.
constexpr float VisitorSize = 1.12f / 1.6f;

constexpr float StepSeconds = 0.36f;
/// The visitor on foot covers the short way in within two seconds.
constexpr float BriskStepSeconds = 0.19f;

using Style = std::function<Pose(const Pose&)>;

/// Both steps of a gait, from the poses of the step that lands on the right foot.
ClipPtr cycle(std::string name, const std::vector<Pose>& step, float stepSeconds, const Style& style) {
    // Four poses share one step, so a walk at 0.36 has 0.09 seconds between poses and, with both
    // steps, eight such intervals to a loop.
    const float seconds = stepSeconds / static_cast<float>(step.size());
    Acting acting(std::move(name), style(step.front()));
    for (std::size_t i = 1; i < step.size(); ++i) {
        acting.To(seconds, style(step[i]));
    }
    for (const Pose& pose : step) {
        // Mirrors first and styles afterwards. An arm that a style holds on one side therefore
        // stays on that side in both steps; the other order would make it change sides.
        acting.To(seconds, style(pose.Mirrored()));
    }
    return acting.Loop(seconds);
}

Foot footAt(float ahead, float height, float pitch) {
    return {{0.095f, height, ahead}, pitch, 5};
}

/// The right arm is back by `swing`, in -1..1, and the left as far forward.
Pose swinging(const Pose& pose, float swing, const Arm& ahead, const Arm& behind) {
    const auto arm = [&](float forward) {
        // Maps -1..1 to 0..1, so a `forward` of 0.7 lies 0.85 of the way from `behind` to `ahead`.
        // Only the wrist is blended; elbow and grip come from `ahead`.
        return ahead.At(LerpUnclamped(behind.Wrist, ahead.Wrist, forward / 2 + 0.5f));
    };
    // The trunk turns against the pelvis, and the head evens out the rest: at full swing -7 + 14 -
    // 6 leaves 1 degree, so the face stays forward.
    return pose.Left(arm(swing))
        .Right(arm(-swing))
        .Sway({0, -7 * swing, 0})
        .Bend({0, 14 * swing, 0})
        .Look({0, -6 * swing, 0});
}

Pose unchanged(const Pose& pose) {
    return pose;
}

/// The clip for a figure scaled about its origin.
ClipPtr resized(Clip clip, float size) {
    constexpr int Steps = 32;
    const auto isHipsOffset = [](const ClipTrack& track) {
        return track.Target == "Hips" && track.Channel == ClipChannel::Offset;
    };
    // The clip must have an offset track for the hips. `clip` is a copy, so the shared clip it was
    // taken from, such as the one from `Perform`, remains as it was.
    Curve& offset = std::ranges::find_if(clip.Tracks, isHipsOffset)->Values;
    const Vec3 rest = Axis::Up * People::Measure::HipsHeight;
    Keys<Vec3> keys;
    for (int step = 0; step <= Steps; ++step) {
        const float time = clip.Length * static_cast<float>(step) / Steps;
        // The track holds offsets from the resting height, but the scaling is about the origin. So
        // the full height is scaled and the rest taken off again: at size 0.7 an offset of 0
        // becomes -0.3 of the hips' height, which keeps the feet on the ground.
        keys.push_back({time, (rest + Vec3(offset.Sample(time))) * size - rest, Ease::Linear});
    }
    // Replaced only after the loop, which still samples the old curve through the same reference.
    offset = Curve(keys);
    // Comes after the last use of `offset`, since growing the list of tracks can move them and
    // leave that reference dangling.
    clip.Tracks.push_back({"Hips", ClipChannel::Scale, nullptr, Curve(Keys<Vec3>{{.Value = Vec3(size)}})});
    return std::make_shared<const Clip>(std::move(clip));
}

ClipPtr walk(std::string name, const Style& style, float stepSeconds) {
    const Arm ahead{.Wrist{0.25f, 0.075f, 0.17f}, .Elbow{0.3f, -0.3f, -1}, .Grip = 0.45f};
    const Arm behind = ahead.At({0.29f, 0.01f, -0.13f});
    const auto at = [&](Vec3 hips, float swing) {
        // The trunk tilts in proportion to the hips' shift to the side: 0.018 gives 2.16 degrees.
        return swinging(Pose().Shift(hips).Bend({4, 0, hips.x * 120}).Look({-3, 0, 0}), swing, ahead, behind);
    };
    // The second foot carries the weight and goes back evenly, 0.18, 0.09, 0, -0.09, always at
    // height 0, while the first swings forward above the ground. Uneven spacing would make the
    // planted foot slip.
    const std::vector<Pose> step{
        at({0, -0.026f, 0}, 1).Step(footAt(-0.18f, 0, 28), footAt(0.18f, 0, -20)),
        at({0.012f, -0.03f, 0}, 0.7f).Look({2, 0, 0}).Step(footAt(-0.16f, 0.04f, 45), footAt(0.09f, 0, 0)),
        at({0.018f, -0.002f, 0}, 0).Step(footAt(-0.02f, 0.07f, 15), footAt(0, 0, 0)),
        at({0.01f, 0, 0}, -0.7f).Step(footAt(0.13f, 0.04f, -10), footAt(-0.09f, 0, 6)),
    };
    return cycle(std::move(name), step, stepSeconds, style);
}

} // namespace

ClipPtr WalkAs(std::string name, const Style& style) {
    return walk(std::move(name), style, StepSeconds);
}

ClipPtr RunAs(std::string name, const Style& style) {
    const Arm ahead{.Wrist{0.21f, 0.24f, 0.24f}, .Elbow{0.35f, -0.3f, -1}, .Grip = 1};
    const Arm behind = ahead.At({0.28f, 0.07f, -0.06f});
    const auto at = [&](float height, float swing) {
        const Pose leaning = Pose().Shift({0, height, 0.02f}).Sway({7, 0, 0}).Bend({8, 0, 0}).Look({-12, 0, 0});
        return swinging(leaning, swing, ahead, behind);
    };
    // The second foot is down for the first three poses, and in the last both are in the air. It
    // covers 0.36 metres in two intervals of 0.0675 seconds, about 2.67 metres a second and close
    // to `RunSpeed`.
    const std::vector<Pose> step{
        at(-0.025f, 0.7f).Step(footAt(-0.26f, 0.17f, 75), footAt(0.19f, 0, -12)),
        at(-0.06f, 0).Step(footAt(-0.08f, 0.18f, 55), footAt(0.02f, 0, 0)),
        at(0, -0.8f).Step(footAt(0.15f, 0.17f, 10), footAt(-0.17f, 0, 35)),
        at(0.04f, -1).Step(footAt(0.26f, 0.12f, -15), footAt(-0.28f, 0.13f, 65)),
    };
    return cycle(std::move(name), step, 0.27f, style);
}

ClipPtr Walk() {
    return CachedClip("Walk", [] { return WalkAs("Walk", unchanged); });
}

ClipPtr Run() {
    return CachedClip("Run", [] { return RunAs("Run", unchanged); });
}

ClipPtr VisitorWalk() {
    // Calls `walk` directly because `WalkAs` fixes the slower pace.
    return CachedClip("VisitorWalk",
                      [] { return resized(*walk("VisitorWalk", unchanged, BriskStepSeconds), VisitorSize); });
}

ClipPtr VisitorTalk() {
    return CachedClip("VisitorTalk", [] { return resized(*Perform(Gesture::Talk), VisitorSize); });
}

ClipPtr HoldHose() {
    return CachedClip("HoldHose", [] {
        const Pose braced = Pose()
                                .Shift({0, -0.03f, 0})
                                .Step({{0.13f, 0, -0.08f}, 0, 22}, {{0.12f, 0, 0.09f}})
                                .Bend({7, -10, 0})
                                .Look({8, 10, 0})
                                .Right(Arms::Holding.At({0.1f, 0.19f, 0.31f}))
                                .Left(Arms::Holding.At({0.03f, 0.12f, 0.24f}));
        // Differs from `braced` by only a few millimetres and two degrees, so the quick swings
        // look like a tremor in the hose rather than a movement of the figure.
        const Pose shaken = braced.Shift({0, -0.008f, -0.006f}).Bend({-2, 0, 0});
        return Acting("HoldHose", braced).Swing(3, 0.14f, shaken, braced).To(0.3f, braced.Look({-8, 0, 5})).Loop(0.4f);
    });
}

} // namespace Pellbrook::Content::Clips
