/*
 * Builds the staff's five looping dances, each from a short list of poses for one side of the
 * body. The poses are varied copies of a few base stances, and `toBothSides` plays the list, then
 * its mirror image, so a dance has to be written for one side only. The table at the end hands out
 * the makers without running them, which leaves the baking to whoever asks for a clip.
 */
#include "content/clips/staff_routines.h"

namespace Pellbrook::Content::Clips {
namespace {

constexpr float HalfBeat = 0.23f;

Pose astride() {
    const Foot wide{{0.17f, 0, 0}, 0, 20};
    return Pose().Step(wide, wide).Shift({0, -0.015f, 0}).Feel(Faces::Glad);
}

// Lowers the hips and bends the trunk on top of whatever the pose already does, so any move can be
// given its low half beat.
Pose dipped(const Pose& pose) {
    return pose.Shift({0, -0.07f, 0}).Bend({6, 0, 0}).Look({5, 0, 0});
}

/// Plays the poses half a beat apart, then their mirror images, and repeats.
ClipPtr toBothSides(std::string name, const std::vector<Pose>& poses, float seconds = HalfBeat) {
    // The first pose opens the clip, so the list must not be empty and the loop below starts at 1.
    Acting acting(std::move(name), poses.front());
    for (std::size_t i = 1; i < poses.size(); ++i) {
        acting.To(seconds, poses[i]);
    }
    for (const Pose& pose : poses) {
        acting.To(seconds, pose.Mirrored());
    }
    // The way back to the first pose takes one more interval. Six poses thus fill twelve
    // intervals, 2.76 seconds at 0.23 each.
    return acting.Loop(seconds);
}

ClipPtr armsHipHop() {
    const Arm outstretched{.Wrist{0.55f, 0.4f, 0.05f}, .Palm{0, -1, 0}, .Elbow{0, -0.3f, -1}, .Grip = 0};
    const Pose pumping = astride().Shift({0.04f, 0, 0}).Bend({0, 12, -6}).Left(Arms::Guard).Right(Arms::Raised);
    // One wrist goes 0.14 down and the other 0.14 up, which tilts the line of the arms; the
    // mirrored half tilts it the other way.
    const Pose rippling =
        astride().Left(outstretched.Moved({-0.03f, -0.14f, 0})).Right(outstretched.Moved({-0.03f, 0.14f, 0}));
    return toBothSides("ArmsHipHop",
                       {dipped(astride().Both(Arms::Guard)), pumping, dipped(pumping.Right(Arms::Guard)), pumping,
                        dipped(astride().Both(outstretched)), rippling.Bend({0, 0, 9}).Look({0, 0, -9})});
}

ClipPtr hipHop() {
    const Pose stepOut = astride().Shift({0.06f, 0, 0}).Sway({0, 18, 0}).Bend({-4, 10, 4}).Look({0, -16, 0});
    // `Step` sets both feet, so the standing foot is passed again from `astride()` to keep it
    // where it was while the other knee comes up.
    const Pose kneeUp = stepOut.Step({{0.05f, 0.17f, 0.12f}, 20, 0}, astride().Feet.back());
    const Arm thrown = Arms::Pointing.At({0.4f, 0.3f, 0.28f});
    return toBothSides("HipHop", {dipped(astride().Both(Arms::Folded)).Bend({8, 0, 0}),
                                  stepOut.Left(Arms::Guard).Right(thrown), dipped(stepOut.Both(Arms::Guard)),
                                  kneeUp.Left(Arms::Shrugging).Right(Arms::Raised).Feel(Faces::Delighted)});
}

ClipPtr rumba() {
    const Arm flourish{.Wrist{0.5f, 0.48f, 0.1f}, .Palm{0, 0.6f, 1}, .Elbow{0, -1, -0.3f}, .Grip = 0.1f};
    const Pose centred = Pose().Shift({0, -0.035f, 0}).Both(Arms::Holding).Feel(Faces::Content);
    const Pose hipOut = centred.Shift({0.07f, 0.01f, 0})
                            .Sway({0, -14, 11})
                            .Bend({0, 22, -15})
                            .Look({-4, 8, 0})
                            .Step({{0.11f, 0, 0.13f}, 30, 25}, {})
                            .Left(Arms::OnHip)
                            .Right(flourish);
    const Pose lifting = centred.Shift({0.04f, 0.02f, 0}).Step({{0.105f, 0.05f, 0.05f}, 20}, {});
    return toBothSides("RumbaDance", {centred, lifting, hipOut, hipOut.Sway({0, 8, -4}).Shift({-0.01f, -0.02f, 0})},
                       0.26f);
}

ClipPtr shuffle() {
    const Pose running = Pose().Bend({8, 0, 0}).Look({-6, 0, 0}).Feel(Faces::Glad);
    const Pose kneeUp = running.Shift({0, -0.005f, 0})
                            .Step({{0.1f, 0, 0}}, {{0.1f, 0.2f, 0.1f}, 25})
                            .Both(Arms::Guard.Moved({0, 0.04f, 0.08f}));
    const Pose split = running.Shift({0, -0.065f, 0})
                           .Sway({0, -12, 0})
                           .Step({{0.11f, 0, -0.18f}, 30}, {{0.11f, 0, 0.17f}})
                           .Both(Arms::Guard.At({0.28f, 0.1f, 0.04f}));
    return toBothSides("ShuffleDance", {kneeUp, split}, 0.19f);
}

ClipPtr silly() {
    const Arm wingUp{.Wrist{0.27f, 0.25f, 0.13f}, .Palm{0, -1, 0}, .Elbow{1, 0.6f, -0.2f}, .Grip = 1};
    // Only the elbow differs between the two wings. The wrists stay in place, so the flapping
    // comes from the elbows alone.
    Arm wingDown = wingUp;
    wingDown.Elbow = {0.6f, -1, -0.5f};
    const Pose squat = dipped(astride()).Sway({12, 0, 0}).Look({-16, 0, 0}).Both(wingDown).Feel(Faces::Delighted);
    const Pose kick = astride()
                          .Shift({-0.09f, 0.005f, 0})
                          .Sway({0, 0, 14})
                          .Look({0, 0, 8})
                          .Step(astride().Feet.front(), {{0.28f, 0.17f, 0.05f}, -20, 50})
                          .Both(Arms::HandsUp)
                          .Feel({.Smile = 1, .Open = 1, .Eyes = 1.15f, .Brows = 1, .Gaze = 1});
    // The squat stands between the two high poses and so returns on every other interval, 0.46
    // seconds apart, in the mirrored half as well.
    return toBothSides("SillyDance", {squat, astride().Both(wingUp).Feel(Faces::Delighted), squat, kick});
}

} // namespace

std::span<const ClipFetch> StaffDances() {
    // `static` keeps the array alive after the return, as the span only points to it. The order
    // here sets the numbers of the clips: `StaffClip` adds the ten welcomes in front, so
    // `armsHipHop` is 10 and `silly` is 14.
    static constexpr std::array<ClipFetch, 5> Dances{armsHipHop, hipHop, rumba, shuffle, silly};
    return Dances;
}

} // namespace Pellbrook::Content::Clips
