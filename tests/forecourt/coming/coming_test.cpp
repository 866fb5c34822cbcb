#include "content/actors/customer_rig.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "engine/ui/rect_transform.h"
#include "forecourt/coming/coming_game_controller.h"
#include "forecourt/coming/gas_selector.h"
#include "support/game_test.h"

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

    static ObjectRef HandedOnTable() {
        return GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingBtnTable);
    }

    Ref<ComingGameController> Level;
};

TEST_F(ComingTest, TheRightGradeCountsWhereverTheFingerLiftsAndHandsTheTableOn) {
    EXPECT_THAT(ShownTexts(), Contains("Premium.\nFill it up!"));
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
    Game->Tap(ButtonPoint(No91));
    Game->Wait(1.5f);
    EXPECT_TRUE(Game->Watch().Completed().empty());
    EXPECT_FALSE(HandedOnTable());
    EXPECT_TRUE(Game->PlayLevel());
    EXPECT_NE(Game->Watch().Level(), Level);
}

TEST_F(ComingTest, AHesitantPlayerSeesEveryGradeTappedAlikeAndNeverTheAnswer) {
    const ObjectRef hand = Level->Object()->Find("Ui/Request/Figure");
    const ObjectRef target = Level->Object()->Find("HintTarget");
    ASSERT_TRUE(hand && target);
    Game->Wait(2);
    EXPECT_FALSE(hand->IsActiveInHierarchy()) << "not before the player hesitates";

    // A tap begins whenever the hand shows, or moves on to another button.
    std::map<Coming::GasKind, int> taps;
    std::optional<Coming::GasKind> tapped;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        Game->Step();
        std::optional<Coming::GasKind> over;
        for (const Coming::GasKind grade : {No87, No89, No91}) {
            const Vec3 button = Level->_gasSelector->ButtonOf(grade)->Object()->Position();
            if (hand->IsActiveInHierarchy() && glm::distance(target->Position(), button) < 0.01f) {
                over = grade;
            }
        }
        if (over && over != tapped) {
            ++taps[*over];
        }
        tapped = over;
    }
    ASSERT_EQ(taps.size(), 3U);
    const auto byCount = [](const auto& grade) { return grade.second; };
    const int fewest = std::ranges::min_element(taps, {}, byCount)->second;
    const int most = std::ranges::max_element(taps, {}, byCount)->second;
    EXPECT_GE(fewest, 2);
    EXPECT_LE(most - fewest, 1) << "the asked-for grade gets no more taps than the others";
    Game->Tap(ButtonPoint(No91));
    Game->Wait(1.5f);
    EXPECT_FALSE(hand->IsActiveInHierarchy());
}

TEST_F(ComingTest, AHandedOnRiderGetsTheEmoteClearOfHisHead) {
    const ObjectTemplate rig("Rider", [](Builder root) { Content::CustomerRig(root, {CarSkinId::MotorcycleCruiser}); });
    Level = StartLevel<ComingGameController>("ComingPremium");
    const ObjectRef rider = rig.Instantiate();
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::CustomerCar, rider);
    Game->Wait(0.2f);
    Game->Tap(ButtonPoint(No91));
    EXPECT_EQ(Level->_emotion->Contents()->AnchoredPosition(), Vec2(300, 450));
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 2));
    EXPECT_EQ(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar), rider);
}

} // namespace
} // namespace Pellbrook::Playtest
