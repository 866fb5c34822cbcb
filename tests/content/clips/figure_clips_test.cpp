/*
 * Holds clips still at chosen times on one built person and measures where its parts end up. Show
 * freezes the clip and lets frames run before anything is read, since the parts take their places
 * from the played pose. On this rest the checks of a twisted pose, of sizes and reaches, and a
 * sweep through the library for jumps, low feet and missing faces. The staff clips are also
 * matched by name against the animations that ask for them.
 */
#include "content/clips/gestures.h"
#include "content/clips/staff_clips.h"
#include "content/clips/walks.h"
#include "content/models/people/people.h"
#include "core/game.h"
#include "day/decorations/staff_controller.h"
#include "support/engine_test.h"

namespace Pellbrook::Content::Clips {
namespace {

using namespace People;

class FigureClipsTest : public EngineTest {
protected:
    FigureClipsTest() {
        // The builder fills _player during this statement, so every test body starts with a person
        // ready to play clips.
        ObjectTemplate("Person", [this](Builder root) {
            _player = AddPerson(root, Cast::Staff(0), DetailLevel::Wide);
        }).Instantiate();
    }

    void Show(const ClipPtr& clip, float normalizedTime) {
        _player->Play(clip).AtSpeed(0).From(normalizedTime);
        RunFrames();
    }

    ObjectRef Part(std::string_view name) const { return _player->Object()->FindDescendant(name); }
    Vec3 Where(std::string_view name) const { return Part(name)->Position(); }

    int ShownAmong(std::initializer_list<const char*> names) const {
        return static_cast<int>(std::ranges::count_if(names, [&](const char* name) { return Part(name)->IsActive(); }));
    }

private:
    Ref<ClipPlayer> _player;
};

std::vector<ClipPtr> wholeLibrary() {
    std::vector<ClipPtr> clips = StaffClips();
    clips.insert(clips.end(), {Walk(), Run(), HoldHose(), MascotDance()});
    for (const Stance stance : EnumValues<Stance>()) {
        for (const Gesture gesture : EnumValues<Gesture>()) {
            clips.push_back(Perform(gesture, stance));
        }
    }
    return clips;
}

TEST_F(FigureClipsTest, PosesPutWristsAndFeetWhereTheyAreAsked) {
    const Arm anchored{.Wrist{0.25f, 0.3f, 0.3f}, .Anchored = 1};
    const Pose twisted =
        Pose().Shift({0.03f, -0.1f, 0}).Sway({8, 15, 4}).Bend({10, -25, 0}).Both(anchored).Step({{0.15f, 0, 0.1f}}, {});
    Show(Acting("Twisted", twisted).Loop(1), 0.5f);

    // This figure's shoulders are within a few millimetres of the average.
    constexpr float Tolerance = 0.005f;
    // Anchored wrists are measured from the hips, and Both mirrors the arm for the left side, so
    // an x of 0.25 is expected at -0.25.
    EXPECT_LT(glm::distance(Where("LeftWrist"), twisted.Hips + Vec3(-0.25f, 0.3f, 0.3f)), Tolerance);
    EXPECT_LT(glm::distance(Where("RightWrist"), twisted.Hips + anchored.Wrist), Tolerance);
    // The foot does not follow the hips, so their shift is left out; a side step of 0.15 is -0.15
    // on the left.
    EXPECT_LT(glm::distance(Where("LeftFoot"), Vec3(-0.15f, Measure::AnkleHeight, 0.1f)), Tolerance);
}

TEST_F(FigureClipsTest, NoClipSnapsSinksOrLosesItsFace) {
    constexpr float StepSeconds = 1.0f / 60;
    constexpr float FastestTurn = 45; // Degrees a step.
    for (const ClipPtr& clip : wholeLibrary()) {
        // The normalized time is divided by this, so a clip must last at least one step.
        const int steps = static_cast<int>(clip->Length / StepSeconds);
        PerJoint<Quat> before;
        float fastest = 0;
        float lowestAnkle = 1;
        bool hasOneFace = true;
        // A loop is followed over its seam.
        for (int step = 0; step <= steps + (clip->IsLooping ? 2 : 0); ++step) {
            // With 60 steps a loop goes on to step 62, at time 62 / 60, so a jump from its last
            // pose to its first is measured too.
            Show(clip, static_cast<float>(step) / static_cast<float>(steps));
            for (const Joint joint : AllJoints) {
                const Quat now = Part(EnumName(joint))->LocalRotation();
                // The first step has no earlier pose to compare with.
                fastest = std::max(fastest, step > 0 ? AngleBetween(before[joint], now) : 0);
                before[joint] = now;
            }
            lowestAnkle = std::min({lowestAnkle, Where("LeftFoot").y, Where("RightFoot").y});
            // A hidden face and a doubled one both fail: exactly one pair of eyes and one mouth
            // must be active at every step.
            hasOneFace &=
                ShownAmong({"Eyes", "HappyEyes"}) == 1 && ShownAmong({"Smile", "Frown", "Laugh", "Gasp"}) == 1;
        }
        EXPECT_LT(fastest, FastestTurn) << clip->Name;
        EXPECT_GT(lowestAnkle, Measure::AnkleHeight - 0.02f) << clip->Name;
        EXPECT_TRUE(hasOneFace) << clip->Name;
    }
}

TEST_F(FigureClipsTest, SizesFitTheSeatAndTheEnlargedVisitor) {
    for (const Stance stance : {Stance::Car, Stance::BigCruiser, Stance::Cruiser, Stance::NakedBike}) {
        Show(Perform(Gesture::Rest, stance), 0.3f);
        EXPECT_LT(glm::distance(Where("Hips"), Vec3(0, 0.5f, 0)), 0.001f) << EnumName(stance);
    }
    // The clip itself must shrink the figure: its head height times 1.6 has to come to 1.12 of the
    // standard, so it stands at 1.12 / 1.6 = 0.7 of it here.
    Show(VisitorTalk(), 0);
    EXPECT_NEAR(Where("Head").y * 1.6f, Measure::HeadHeight * 1.12f, 0.02f);
    EXPECT_NEAR(Where("LeftFoot").y * 1.6f, Measure::AnkleHeight * 1.12f, 0.01f);

    Show(Perform(Gesture::Idle), 0);
    EXPECT_NEAR(Where("Head").y, Measure::HeadHeight, 0.02f);
}

TEST_F(FigureClipsTest, MoneyIsHeldOutWhenTheLevelsTakeIt) {
    Show(Perform(Gesture::Pay), 0.4f);
    EXPECT_GT(Where("RightGrip").z, 0.4f);
    // The second time is the clip's end, so the hand has to be still out there and not just pass
    // by.
    for (const float time : {0.8f, 1.0f}) {
        Show(Perform(Gesture::HoldOut, Stance::Car), time);
        EXPECT_LT(Where("LeftGrip").x, -0.5f);
    }
}

TEST_F(FigureClipsTest, EveryStaffAnimationHasALoopOfItsName) {
    const std::vector<ClipPtr> clips = StaffClips();
    for (const Day::StaffAnimation animation : EnumValues<Day::StaffAnimation>()) {
        const auto clip = std::ranges::find(clips, EnumName(animation), &Clip::Name);
        // ASSERT leaves the test on a miss, because the next line dereferences the iterator.
        ASSERT_NE(clip, clips.end()) << EnumName(animation);
        EXPECT_TRUE((*clip)->IsLooping);
    }
}

} // namespace
} // namespace Pellbrook::Content::Clips
