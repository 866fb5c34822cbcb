/*
 * Builds the staff's ten looping welcomes: waves, pointing, a kiss, a cheer and thanks. Each maker
 * derives its key poses from one or two base poses and strings them together with timings. Three
 * of the pointing and showing clips share their timing through `presenting` and differ only in the
 * poses they pass. The table at the end lists the makers, and its order gives the clips their
 * numbers.
 */
#include "content/clips/staff_routines.h"

namespace Pellbrook::Content::Clips {
namespace {

const Arm PointingAside = Arms::Pointing.At({0.55f, 0.43f, 0.1f});

// Adds to what the pose already has, so it can be applied twice for a deeper crouch, as `cheer`
// does before its jump.
Pose crouched(const Pose& pose) {
    return pose.Shift({0, -0.05f, 0}).Bend({6, 0, 0});
}

/// Winds up, strikes `pose`, and stresses it twice with `stressed`.
ClipPtr presenting(std::string name, const Pose& windUp, const Pose& pose, const Pose& stressed) {
    // The three swings alternate, beginning with `stressed`: stressed, pose, stressed. That gives
    // the two stresses, and the figure returns to neutral from the second one. As the last pose
    // equals the first, `Loop` adds a rest of 0.4 seconds.
    return Acting(std::move(name), Pose())
        .To(0.35f, windUp)
        .To(0.35f, pose, Ease::OutBack)
        .Swing(3, 0.28f, stressed, pose)
        .To(0.55f, Pose())
        .Loop(0.4f);
}

ClipPtr blowKiss() {
    // The wrist is almost on the middle line, 0.07 out, with the palm turned back towards the
    // face.
    const Arm atLips{
        .Wrist{0.07f, 0.46f, 0.3f}, .Palm{0, 0.2f, -1}, .Fingers{-0.3f, 1, -0.2f}, .Elbow{0.5f, -1, 0.3f}, .Grip = 0};
    const Pose kissing =
        crouched(Pose()).Left(Arms::OnHip).Right(atLips).Look({4, 0, 0}).Feel({.Smile = -0.1f, .Open = 0.3f, .Joy = 1});
    const Pose sending = Pose()
                             .Shift({0, 0, 0.02f})
                             .Bend({7, 8, 4})
                             .Look({-12, 0, 8})
                             .Step({{0.1f, 0.12f, -0.2f}, 70}, {})
                             .Left(Arms::OnHip)
                             .Right(Arms::Offering.At({0.42f, 0.48f, 0.26f}))
                             .Feel(Faces::Delighted);
    // Starts and ends neutral, so the final 0.5 seconds are a pause between kisses. The whole clip
    // takes 2.8 seconds, of which the two holds fill 0.95.
    return Acting("BlowKiss", Pose())
        .To(0.45f, kissing)
        .Hold(0.35f)
        .To(0.4f, sending, Ease::OutBack)
        .Hold(0.6f)
        .To(0.5f, Pose())
        .Loop(0.5f);
}

ClipPtr cheer() {
    const Pose ready = crouched(crouched(Pose())).Both(Arms::Guard).Feel(Faces::Content);
    const Pose high = Pose().Both(Arms::Raised).Bend({-6, 0, 0}).Look({-8, 0, 0}).Feel(Faces::Delighted);
    const Pose pump = high.Left(Arms::Guard).Bend({4, 0, 6});
    // The jump leaves from `high` and lands in it. `OutQuad` slows the figure on the way up and
    // `InQuad` speeds it up on the way down, as gravity would; swapping them would make it seem to
    // hang at the wrong end.
    return Acting("Cheer", ready)
        .To(0.1f, high, Ease::InQuad)
        .To(0.2f, high.Jump(0.22f), Ease::OutQuad)
        .To(0.2f, high, Ease::InQuad)
        .To(0.12f, ready, Ease::OutQuad)
        .To(0.25f, pump)
        .To(0.22f, crouched(Pose()).Both(Arms::Guard).Feel(Faces::Glad))
        .To(0.25f, pump.Mirrored())
        .To(0.3f, Pose().Both(Arms::Guard).Feel(Faces::Glad))
        .Loop(0.3f);
}

ClipPtr kneelPointRight() {
    // The hips drop by 0.235 while one foot goes back, pitched 70 degrees, and the other stands
    // flat in front. Every pose of the clip derives from this one, so the figure never gets up
    // when the clip repeats.
    const Pose kneeling = Pose()
                              .Shift({0, -0.235f, -0.02f})
                              .Step({{0.1f, 0, -0.25f}, 70, 0}, {{0.13f, 0, 0.2f}, 0, 15})
                              .Left(Arms::OnHip)
                              .Feel(Faces::Glad);
    const Pose pointing = kneeling.Right(PointingAside).Bend({0, 8, -5}).Look({0, 22, 0});
    const Pose inviting = kneeling.Right(PointingAside.Moved({-0.12f, 0, 0.04f})).Look({-4, 0, 7});
    // The two swings go to `pointing` and back to `inviting`, so the next move points a second
    // time and holds it for 0.7 seconds. `Loop` then leads back to the opening pose.
    return Acting("KneelPointRight", inviting)
        .Swing(2, 0.3f, pointing, inviting)
        .To(0.25f, pointing, Ease::OutBack)
        .Hold(0.7f)
        .Loop(0.45f);
}

ClipPtr pointBehind() {
    const Arm hitching{
        .Wrist{0.44f, 0.44f, 0.1f}, .Palm{-1, 0, 0}, .Fingers{0, 1, 0}, .Elbow{0.4f, -1, 0.6f}, .Grip = 1, .Thumb = 1};
    const Pose pose =
        Pose().Sway({0, 8, 0}).Bend({-3, 14, 0}).Look({0, -20, 6}).Left(Arms::OnHip).Right(hitching).Feel(Faces::Glad);
    // The glance over the shoulder is in `pose` and the turn of the head in the stressed pose
    // takes it back: -20 + 22 leaves 2 degrees, so the figure looks back and then at the viewer.
    return presenting("PointBehind", crouched(Pose()).Right(Arms::Guard), pose,
                      pose.Right(hitching.Moved({0, 0.03f, -0.13f})).Bend({-2, 8, 0}).Look({0, 22, 0}));
}

ClipPtr pointLeft() {
    const Pose pose =
        Pose().Shift({-0.04f, -0.015f, 0}).Bend({0, -8, 7}).Left(PointingAside).Right(Arms::OnHip).Feel(Faces::Glad);
    // The look to the side is added only to the pose that is struck. The stressed pose is built
    // from `pose` without it, so the head turns away and comes back with each stress.
    return presenting("PointLeft", crouched(Pose()).Left(Arms::Guard).Bend({0, 12, 0}), pose.Look({0, -20, 0}),
                      pose.Left(PointingAside.Moved({-0.1f, 0, 0.02f})).Shift({0.02f, -0.02f, 0}));
}

ClipPtr showRight() {
    // The x of a wrist counts outwards from the body, so the left hand at -0.02 has just crossed
    // the middle and both hands offer towards the same side.
    const Pose pose = Pose()
                          .Shift({-0.03f, -0.03f, 0})
                          .Step({}, {{0.22f, 0, 0.08f}, -25, 40})
                          .Bend({3, 22, 5})
                          .Look({0, -18, 5})
                          .Left(Arms::Offering.At({-0.02f, 0.22f, 0.26f}))
                          .Right(Arms::Offering.At({0.52f, 0.36f, 0.12f}))
                          .Feel(Faces::Glad);
    return presenting("ShowRight", crouched(Pose()).Both(Arms::Holding).Bend({0, -14, 0}), pose,
                      pose.Shift({0, -0.025f, 0}).Bend({2, 3, 2}).Feel(Faces::Delighted));
}

/// Waves the traffic in with great circles of the left arm.
ClipPtr swingLeft() {
    const Foot wide{{0.16f, 0, 0}, 0, 18};
    const Pose base = Pose().Step(wide, wide).Shift({0, -0.025f, 0}).Right(Arms::OnHip).Feel(Faces::Glad);
    // Has no wrist of its own; each use below puts it at a point of the circle with `At`.
    const Arm open{.Palm{-0.3f, 0, 1}, .Elbow{0.3f, -1, -0.6f}, .Grip = 0};
    // The left wrist goes round through four points: in front, low at 0.08, far out at 0.55, and
    // overhead at 0.58. `Loop` closes the circle in 0.34 seconds, so one round takes 1.16 seconds.
    return Acting("SwingLeft",
                  base.Shift({0.04f, -0.03f, 0}).Bend({6, 18, -4}).Left(Arms::Offering.At({0.1f, 0.2f, 0.3f})))
        .To(0.28f, base.Shift({0, -0.04f, 0}).Bend({5, 0, 0}).Left(open.At({0.38f, 0.08f, 0.14f})))
        .To(0.24f, base.Shift({-0.05f, 0, 0}).Bend({0, -14, 7}).Look({0, -12, 0}).Left(open.At({0.55f, 0.42f, 0.04f})))
        .To(0.3f, base.Bend({-3, 0, -4}).Left(open.At({0.38f, 0.58f, 0.2f})))
        .Loop(0.34f);
}

ClipPtr thankful() {
    const Pose touched =
        Pose().Right(Arms::OnHeart).Left(Arms::Shrugging).Bend({-4, 0, 0}).Look({0, 0, 8}).Feel(Faces::Glad);
    // The head tilt of -8 cancels the 8 of `touched`, so the head is straight during the bow.
    // Pelvis and trunk share the bend, and the hips move back 0.05 to balance it.
    const Pose bowing =
        touched.Shift({0, -0.02f, -0.05f}).Sway({20, 0, 0}).Bend({14, 0, 0}).Look({4, 0, -8}).Feel(Faces::Content);
    // Passes through `touched` on the way down and on the way up, so the hand is on the heart
    // before the bow begins and leaves it only after the figure is upright.
    return Acting("Thankful", Pose())
        .To(0.45f, touched)
        .To(0.45f, bowing)
        .Hold(0.5f)
        .To(0.5f, touched)
        .To(0.5f, Pose())
        .Loop(0.6f);
}

ClipPtr waveSlow() {
    const Pose base = Pose().Left(Arms::OnHip).Feel(Faces::Content);
    const Pose out = base.Shift({0.025f, -0.012f, 0}).Bend({0, 0, -4}).Right(Arms::Waving.At({0.53f, 0.48f, 0.08f}));
    const Pose in =
        base.Shift({-0.015f, -0.004f, 0}).Bend({0, 0, 7}).Look({0, 0, 7}).Right(Arms::Waving.At({0.37f, 0.64f, 0.12f}));
    // Two waves make one loop of 2.6 seconds because the face changes more slowly than the arm:
    // the first wave is content, and the second is glad.
    return Acting("WaveSlow", in)
        .To(0.65f, out)
        .To(0.65f, in.Feel(Faces::Glad))
        .To(0.65f, out.Feel(Faces::Glad))
        .Loop(0.65f);
}

ClipPtr waving() {
    const Pose right = Pose()
                           .Shift({0.03f, 0.012f, 0})
                           .Step({{0.11f, 0, 0}, 28}, {{0.11f, 0, 0}, 14})
                           .Bend({-2, 0, -8})
                           .Left(Arms::Waving.At({0.37f, 0.62f, 0.12f}))
                           .Right(Arms::Waving.At({0.52f, 0.5f, 0.08f}))
                           .Feel(Faces::Glad);
    // The same on both sides, so it can serve as the midpoint in either direction and needs no
    // mirrored copy.
    const Pose between = Pose().Shift({0, -0.035f, 0}).Both(Arms::Waving.Moved({0.04f, 0.03f, 0})).Feel(Faces::Glad);
    return Acting("Waving", right).To(0.19f, between).To(0.19f, right.Mirrored()).To(0.19f, between).Loop(0.19f);
}

} // namespace

std::span<const ClipFetch> StaffWelcomes() {
    // `static` because the returned span points into this array. Positions 0 to 9 are also the
    // clips' indices in `StaffClip`, so inserting or moving an entry renumbers those behind it.
    static constexpr std::array<ClipFetch, 10> Welcomes{waving,    blowKiss,  cheer,     kneelPointRight, pointBehind,
                                                        pointLeft, showRight, swingLeft, thankful,        waveSlow};
    return Welcomes;
}

} // namespace Pellbrook::Content::Clips
