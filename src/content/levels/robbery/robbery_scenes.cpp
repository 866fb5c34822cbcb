/*
 * Builds the robber's two looping clips and the three cut-scenes of the robbery from keyed clips
 * on named tracks. A scene lays out a Route, which turns places, yaws and a speed into timed keys,
 * writes it through KeyInto into a ClipBuilder and puts the result on the figure's root track,
 * while pose clips run beside it on the body track. Root and body are tied together by their times
 * alone, so a moment changed on one track has to be changed on the other.
 */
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
constexpr float FacingOfficer = 55;
constexpr float FacingRobber = -55;

const Vec3 OfficerAtRobber{0.05f, 0, -1.35f};

// Seconds that time the body tracks and the lengths of the scenes. A root's arrival comes instead
// from the distance and WalkSpeed or RunSpeed, so a change to a speed or a place calls for new
// values here, or the legs stop walking before or after the figure stands still.
constexpr float EntranceWalk = 2.2f;
constexpr float EntranceLength = 3.4f;
constexpr float OfficerWalk = 1.8f;
constexpr float ArrestTalk = 1.2f;
constexpr float ArrestLeave = 2.6f;
/// The officer leads the way out.
constexpr float FollowDelay = 0.6f;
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

/// On tiptoe, bent low, with his fists up: a comic villain's way in.
ClipPtr sneak() {
    return WalkAs("RobberSneaks", [](const Pose& step) {
        return step.Bend({18, 0, 0}).Both(Arms::Guard).Look({-14, 0, 0}).Feel(Faces::Sly);
    });
}

ClipPtr officerStern() {
    return Acting("OfficerStern", Pose())
        .To(0.3f, Pose().Right(Arms::Pointing).Left(Arms::OnHip).Feel(Faces::Cross), Ease::OutBack)
        .Hold(ArrestTalk - 0.3f)
        .Once();
}

/// The way of a figure's root through a scene: where it is and which way it faces, key by key.
struct Route {
    // Times are seconds from the clip's start. Keys are appended and not sorted, so calls to Turn
    // and Walk have to follow one another in time.
    Keys<Vec3> Places;
    Keys<Vec3> Turns;

    /// Turns to `yaw` over `seconds`, from `start` on.
    Route& Turn(float start, float seconds, float yaw, Ease ease = Ease::OutQuad) {
        // A key that repeats the last yaw at `start` holds the figure until then; without it the
        // turn would spread over the whole gap since the last key. In the arrest the yaw is 0 at 0
        // s, so the turn at 0.4 s adds 0 at 0.4 and 55 at 0.8. An empty route has no yaw to turn
        // from and takes `yaw` at once.
        if (Turns.empty()) {
            Turns.push_back({start, {0, yaw, 0}});
        } else if (Turns.back().Time < start) {
            Turns.push_back({start, Turns.back().Value});
        }
        Turns.push_back({start + seconds, {0, yaw, 0}, ease});
        return *this;
    }

    /// Walks from `from` to `to` at `speed`, facing the way it goes, then turns to `endYaw`.
    Route& Walk(float start, Vec3 from, Vec3 to, float endYaw, float speed) {
        const Vec3 way = to - from;
        // Yaw 0 looks along +Z, hence x before z. From RobberAtCounter to RobberOffstage the way
        // is (2.1, 0, -1.05), which gives about 117 degrees.
        const float yaw = glm::degrees(std::atan2(way.x, way.z));
        const float arrival = start + glm::length(way) / speed;
        // Pins the figure to `from` until it sets off; otherwise it would start to slide at the
        // time of its last key.
        if (Places.empty() || Places.back().Time < start) {
            Places.push_back({start, from});
        }
        Places.push_back({arrival, to, Ease::Linear});
        Turn(start, 0.2f, yaw);
        // Holds the heading until 0.1 s before arrival, then swings to `endYaw` by 0.35 s after
        // it. The first turn ends 0.2 s after the start, so a walk has to last more than 0.3 s for
        // its keys to stay in order.
        Turns.push_back({arrival - 0.1f, {0, yaw, 0}});
        Turns.push_back({arrival + 0.35f, {0, endYaw, 0}});
        return *this;
    }

    void KeyInto(ClipBuilder& clip) const {
        if (!Places.empty()) {
            clip.Position("", Places);
        }
        if (!Turns.empty()) {
            clip.Rotation("", Turns);
        }
    }
};

} // namespace

ClipPtr RobberIdle() {
    return CachedClip("Robbery/Idle", [] {
        return Acting("RobberIdle", menacing()).To(0.8f, menacing().Shift({0, -0.015f, 0}).Look({4, -6, 0})).Loop(0.8f);
    });
}

ClipPtr RobberLookAround() {
    return CachedClip("Robbery/LookAround", [] {
        // The sweep starts and ends in this pose, so the loop's last 0.01 s has no gap to cover.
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
    Route().Walk(0, RobberOffstage, RobberAtCounter, FacingCashier, WalkSpeed).KeyInto(root);
    const ClipPtr threat = Acting("RobberThreat", Pose())
                               .To(0.35f, menacing().Shift({0, 0, 0.05f}), Ease::OutBack)
                               .Hold(EntranceLength - EntranceWalk)
                               .Once();
    return MakeTimeline(
        {.Duration = EntranceLength,
         .Tracks = {{"Robber", {{0, root.Build()}}}, {"RobberBody", {{0, sneak()}, {EntranceWalk, threat, 0.3f}}}}});
}

TimelinePtr ArrestScene() {
    const float talkStart = OfficerWalk;
    const float leaveStart = talkStart + ArrestTalk;
    const float length = leaveStart + ArrestLeave;

    ClipBuilder officer("OfficerArrives", length);
    officer.Active(OfficerFigure, {{0, true}});
    Route()
        .Walk(0, OfficerOffstage, OfficerAtRobber, FacingRobber, WalkSpeed)
        .Walk(leaveStart, OfficerAtRobber, OfficerOffstage, FacingDoor, WalkSpeed)
        .KeyInto(officer);
    ClipBuilder robber("RobberIsTaken", length);
    Route route;
    // The starting place and yaw go in by hand, since his first move comes later and both Turn and
    // Walk need an earlier key to hold him from.
    route.Places.push_back({0, RobberAtCounter});
    route.Turns.push_back({0, {0, FacingCashier, 0}});
    route.Turn(0.4f, 0.4f, FacingOfficer, Ease::OutBack)
        .Walk(leaveStart + FollowDelay, RobberAtCounter, RobberOffstage, FacingDoor, WalkSpeed);
    route.KeyInto(robber);
    const ClipPtr handsUp = Acting("RobberSurrenders", menacing()).To(0.3f, caught(), Ease::OutBack).Once();
    const ClipPtr ledAway =
        WalkAs("RobberLedAway", [](const Pose& step) { return step.Both(Arms::HandsUp).Feel(Faces::Sad); });

    return MakeTimeline(
        {.Duration = length,
         .Tracks = {{"Officer", {{0, officer.Build()}}},
                    {"OfficerBody", {{0, Walk()}, {talkStart, officerStern(), 0.25f}, {leaveStart, Walk(), 0.25f}}},
                    {"Robber", {{0, robber.Build()}}},
                    {"RobberBody", {{0.4f, handsUp}, {leaveStart + FollowDelay, ledAway, 0.25f}}}}});
}

TimelinePtr EscapeScene() {
    // 0.6 s to gloat and turn, 1.3 s to run and 0.2 s over make 2.1 s.
    const float length = EscapeTurn + EscapeRun + 0.2f;
    ClipBuilder robber("RobberRunsOff", length);
    Route route;
    route.Places.push_back({0, RobberAtCounter});
    route.Turns.push_back({0, {0, FacingCashier, 0}});
    route.Turn(0.05f, EscapeTurn - 0.05f, FacingDoor)
        .Walk(EscapeTurn, RobberAtCounter, RobberOffstage, FacingDoor, RunSpeed);
    route.KeyInto(robber);
    const ClipPtr gloat =
        Acting("RobberGloats", menacing())
            .To(0.3f, Pose().Left(Arms::Raised).Right(Arms::Waving).Feel(Faces::Delighted), Ease::OutBack)
            .Once();
    return MakeTimeline(
        {.Duration = length,
         .Tracks = {{"Robber", {{0, robber.Build()}}}, {"RobberBody", {{0, gloat}, {EscapeTurn, Run(), 0.2f}}}}});
}

} // namespace Pellbrook::Content::RobberyKit
