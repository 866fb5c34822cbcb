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
