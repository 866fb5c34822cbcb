#include "content/levels/robbery/robbery_scenes.h"

#include "content/clips/acting.h"
#include "content/clips/clip_cache.h"
#include "content/clips/walks.h"

namespace Pellbrook::Content::RobberyKit {

using namespace Clips;

namespace {

/// Yaws of the figures' roots: positive turns +Z, where the cashier is, towards +X, the door's side.
constexpr float FacingCashier = 0;
constexpr float FacingDoor = 90;
constexpr float FacingOfficer = 60;

const Vec3 OfficerAtRobber{0.15f, 0, -1.3f};

constexpr float EntranceWalk = 2.2f;
constexpr float EntranceLength = 3.4f;
constexpr float OfficerWalk = 1.8f;
constexpr float ArrestTalk = 1.2f;
constexpr float ArrestLeave = 2;
constexpr float EscapeTurn = 0.6f;
constexpr float EscapeRun = 1.3f;

/// A fist at shoulder height, thumb up, from which the bag hangs where the cashier sees it.
const Arm HoldingUpBag{.Wrist{0.34f, 0.36f, 0.14f}, .Palm{-1, 0, 0.2f}, .Elbow{0.8f, -1, -0.2f}, .Grip = 1};

/// Feet apart, the bag held up and the other hand pointing at the cashier.
Pose menacing() {
    return Pose()
        .Step({{0.16f, 0, 0.02f}}, {{0.16f, 0, -0.04f}})
        .Bend({6, 0, 0})
        .Right(Arms::Pointing)
        .Left(HoldingUpBag)
        .Feel(Faces::Sly);
}

Pose caught() {
    return Pose().Both(Arms::HandsUp).Bend({-6, 0, 0}).Feel(Faces::Shocked);
}

ClipPtr officerStern() {
    return Acting("OfficerStern", Pose())
        .To(0.3f, Pose().Right(Arms::Pointing).Left(Arms::OnHip).Feel(Faces::Cross), Ease::OutBack)
        .Hold(ArrestTalk - 0.3f)
        .Once();
}

/// A root that walks from one place to another, turned the way it goes, and then turns to `endYaw`.
void walk(ClipBuilder& clip, float start, Vec3 from, Vec3 to, float endYaw, float speed) {
    const Vec3 way = to - from;
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    const float arrival = start + glm::length(way) / speed;
    clip.Position("", {{start, from}, {arrival, to, Ease::Linear}});
    clip.Rotation("", {{start, {0, yaw, 0}}, {arrival - 0.1f, {0, yaw, 0}}, {arrival + 0.35f, {0, endYaw, 0}}});
}

} // namespace

ClipPtr RobberIdle() {
    return CachedClip("Robbery/Idle", [] {
        return Acting("RobberIdle", menacing()).To(0.8f, menacing().Shift({0, -0.015f, 0}).Look({4, -6, 0})).Loop(0.8f);
    });
}

ClipPtr RobberLookAround() {
    return CachedClip("Robbery/LookAround", [] {
        const Pose peering = menacing().Right(Arms::Hanging).Feel(Faces::Curious);
        const Pose left = peering.Bend({0, -14, 0}).Look({0, -24, 0});
        const Pose right = peering.Bend({0, 14, 0}).Look({0, 24, 0});
        return Acting("RobberLookAround", peering)
            .To(0.5f, left, Ease::InOutSine)
            .Hold(0.25f)
            .To(2.1f, right, Ease::InOutSine)
            .Hold(0.25f)
            .To(1.1f, peering, Ease::InOutSine)
            .Loop(0.01f);
    });
}

TimelinePtr EntranceScene() {
    ClipBuilder root("RobberComesIn", EntranceLength);
    walk(root, 0, RobberOffstage, RobberAtCounter, FacingCashier, WalkSpeed);
    const ClipPtr threat = Acting("RobberThreat", Pose())
                               .To(0.35f, menacing().Shift({0, 0, 0.05f}), Ease::OutBack)
                               .Hold(EntranceLength - EntranceWalk)
                               .Once();
    return MakeTimeline(
        {.Duration = EntranceLength,
         .Tracks = {{"Robber", {{0, root.Build()}}}, {"RobberBody", {{0, Walk()}, {EntranceWalk, threat, 0.3f}}}}});
}

TimelinePtr ArrestScene() {
    const float talkStart = OfficerWalk;
    const float leaveStart = talkStart + ArrestTalk;
    const float length = leaveStart + ArrestLeave;

    ClipBuilder officer("OfficerArrives", length);
    officer.Active(OfficerFigure, {{0, true}});
    walk(officer, 0, OfficerOffstage, OfficerAtRobber, -FacingDoor - 30, WalkSpeed);
    walk(officer, leaveStart + 0.5f, OfficerAtRobber, OfficerOffstage, FacingDoor, WalkSpeed);
    ClipBuilder robber("RobberIsTaken", length);
    robber.Rotation("", {{0.4f, {0, FacingCashier, 0}}, {0.8f, {0, FacingOfficer, 0}, Ease::OutBack}});
    walk(robber, leaveStart, RobberAtCounter, RobberOffstage, FacingDoor, WalkSpeed);
    const ClipPtr handsUp = Acting("RobberSurrenders", menacing()).To(0.3f, caught(), Ease::OutBack).Once();
    const ClipPtr ledAway =
        WalkAs("RobberLedAway", [](const Pose& step) { return step.Both(Arms::HandsUp).Feel(Faces::Sad); });

    return MakeTimeline(
        {.Duration = length,
         .Tracks = {
             {"Officer", {{0, officer.Build()}}},
             {"OfficerBody", {{0, Walk()}, {talkStart, officerStern(), 0.25f}, {leaveStart + 0.5f, Walk(), 0.25f}}},
             {"Robber", {{0, robber.Build()}}},
             {"RobberBody", {{0.4f, handsUp}, {leaveStart, ledAway, 0.25f}}}}});
}

TimelinePtr EscapeScene() {
    const float length = EscapeTurn + EscapeRun + 0.2f;
    ClipBuilder robber("RobberRunsOff", length);
    robber.Rotation("", {{0, {0, FacingCashier, 0}}, {EscapeTurn, {0, FacingDoor, 0}}});
    walk(robber, EscapeTurn, RobberAtCounter, RobberOffstage, FacingDoor, RunSpeed);
    const ClipPtr gloat =
        Acting("RobberGloats", menacing())
            .To(0.3f, Pose().Left(Arms::Raised).Right(Arms::Waving).Feel(Faces::Delighted), Ease::OutBack)
            .Once();
    return MakeTimeline(
        {.Duration = length,
         .Tracks = {{"Robber", {{0, robber.Build()}}}, {"RobberBody", {{0, gloat}, {EscapeTurn, Run(), 0.2f}}}}});
}

} // namespace Pellbrook::Content::RobberyKit
