/*
 * Plays the ComingPremium level by simulated touch and checks what follows a right grade, a wrong
 * one, hesitation and a rider registered beforehand. The fixture starts the level and lets 0.2 s
 * pass before a test body runs. Touches go where a grade button projects on the screen, and
 * results are read from the level controller, the game's watch and the GlobalObjectManager,
 * through which the level hands objects on.
 */
#include "content/actors/customer_rig.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "engine/ui/rect_transform.h"
#include "forecourt/coming/coming_game_controller.h"
#include "forecourt/coming/gas_selector.h"
#include "support/game_test.h"

#include <set>

namespace Pellbrook::Playtest {
namespace {

using Coming::ComingGameController;
using enum Coming::GasKind;
using ::testing::Contains;

struct ComingTest : GameTest {
    ComingTest() : Level(StartLevel<ComingGameController>("ComingPremium")) { Game->Wait(0.2f); }

    Vec2 ButtonPoint(Coming::GasKind grade) const {
        return ScreenPointOf(Level->_gasSelector->ButtonOf(grade)->Object());
    }

    // Empty until a right answer registers the selector's object, so a test can use it both as a
    // value and as a yes-or-no check.
    static ObjectRef HandedOnTable() {
        return GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingBtnTable);
    }

    Ref<ComingGameController> Level;
};

TEST_F(ComingTest, TheRightGradeCountsWhereverTheFingerLiftsAndHandsTheTableOn) {
    EXPECT_THAT(ShownTexts(), Contains("Premium.\nFill it up!"));
    // The press lands on 91 and the lift on 87. The level must still be won, so the grade is taken
    // from where the finger went down.
    Game->Down(ButtonPoint(No91));
    Game->Move(ButtonPoint(No87));
    Game->Up();
    EXPECT_EQ(HandedOnTable(), Level->_gasSelector->Object());
    EXPECT_FALSE(Level->IsLevelCompleted()) << "not before the smile has ended";
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 2));
}

TEST_F(ComingTest, AWrongGradeFailsForGoodAndTheRetryCanBeWon) {
    Game->Tap(ButtonPoint(No87));
    EXPECT_TRUE(Level->IsLevelFailed());
    // The right grade after a wrong one must change nothing: 1.5 s later no level is completed and
    // no table is handed on.
    Game->Tap(ButtonPoint(No91));
    Game->Wait(1.5f);
    EXPECT_TRUE(Game->Watch().Completed().empty());
    EXPECT_FALSE(HandedOnTable());
    EXPECT_TRUE(Game->PlayLevel());
    // The retry is won on a new controller, while Level still refers to the failed one.
    EXPECT_NE(Game->Watch().Level(), Level);
}

TEST_F(ComingTest, AHesitantPlayerSeesEveryGradeTappedAtOnceAndNeverTheAnswerAlone) {
    const ObjectRef handsOver = Level->Object()->Find("Ui/Request/GradeHands");
    ASSERT_TRUE(handsOver);
    const std::vector<ObjectRef> hands = handsOver->Children();
    const std::vector<ObjectRef> targets = Level->Object()->Find("HintTargets")->Children();
    ASSERT_EQ(hands.size(), 3U);
    ASSERT_EQ(targets.size(), 3U);
    const auto shown = [&] {
        return std::ranges::count_if(hands, [](const ObjectRef& hand) { return hand->IsActiveInHierarchy(); });
    };
    Game->Wait(2);
    EXPECT_EQ(shown(), 0) << "not before the player hesitates";

    // Whenever a hand shows, every grade has one over it.
    int framesShown = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Game->Step();
        const auto count = shown();
        ASSERT_TRUE(count == 0 || count == 3) << count << " hands at frame " << frame;
        if (count == 0) {
            continue;
        }
        ++framesShown;
        // A set counts a grade once, so two targets over the same button would leave it at 2 and
        // fail the check for 3.
        std::set<Coming::GasKind> covered;
        for (const ObjectRef& target : targets) {
            for (const Coming::GasKind grade : {No87, No89, No91}) {
                const Vec3 button = Level->_gasSelector->ButtonOf(grade)->Object()->Position();
                if (glm::distance(target->Position(), button) < 0.01f) {
                    covered.insert(grade);
                }
            }
        }
        ASSERT_EQ(covered.size(), 3U) << "at frame " << frame;
    }
    // Without this the loop would also pass if no hand ever showed. It asks for more than 60 of
    // the 480 frames.
    EXPECT_GT(framesShown, 60);
    Game->Tap(ButtonPoint(No91));
    Game->Wait(1.5f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(ComingTest, AHandedOnRiderGetsTheEmoteClearOfHisHead) {
    const ObjectTemplate rig("Rider", [](Builder root) { Content::CustomerRig(root, {CarSkinId::MotorcycleCruiser}); });
    Level = StartLevel<ComingGameController>("ComingPremium");
    const ObjectRef rider = rig.Instantiate();
    // The fixture's own level began without a rider, so a second one is started and the rider
    // registered before its 0.2 s run.
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::CustomerCar, rider);
    Game->Wait(0.2f);
    Game->Tap(ButtonPoint(No91));
    EXPECT_EQ(Level->_emotion->Contents()->AnchoredPosition(), Vec2(300, 450));
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 2));
    EXPECT_EQ(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar), rider);
}

} // namespace
} // namespace Pellbrook::Playtest
