/*
 * Runs the shop controller with puppet games that end on command, so that the order of games, the
 * progress count and the ends of the level can be checked without real play. MakeShop builds a
 * shop with a chosen number of games for each mode; Wake then hands it a visit and Begin starts
 * the sequence. PlayThrough wins whatever runs and answers requests for a stage break, as the day
 * would. Progress counts from 1 and goes up with each win.
 */
#include "core/actors/customer_skin.h"
#include "core/actors/customer_skin_root.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/cvs_game_controller.h"
#include "shop/store/inner/inner_game.h"
#include "support/engine_test.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using ::testing::ElementsAre;

/// A small game that ends when the test says so.
struct PuppetGame : Inner::InnerGame {
    int Starts = 0;
    void OnStartState() override { ++Starts; }
    // Lets the test report the result from outside, through the same call that a game makes when
    // it ends.
    void End(bool result) { GameEnd(result); }
};

struct CVSGameControllerTest : EngineTest {
    CVSGameControllerTest() {
        RegisterTemplate("CustomerSkins/Male04", [](Builder root) {
            root.Add<ClipPlayer>();
            root.Add<CustomerSkinRoot>();
        });
    }

    /// A shop whose modes hold so many games each, in the order of `InnerGamesMode`.
    Ref<CVSGameController> MakeShop(std::array<int, 3> gameCounts) {
        const Builder root(SceneObject::Create("Shop"));
        const Ref<Camera> camera = root.Child("Camera").Add<Camera>();
        CVSCamFields cameras{._camera = camera, ._brain = camera->Object()->Add<CameraBrain>()};
        // One camera for each of the seven places in the list. They may be alike here, as these
        // tests do not look at the view.
        cameras._vcam = {shot(root), shot(root), shot(root), shot(root), shot(root), shot(root), shot(root)};
        const Builder actor = root.Child("Customer");
        const Builder skin = actor.Child("Container").Child("Skin");
        ClipBuilder idle("Idle", 1);
        const Ref<CustomerActor> customer = actor.Add<CustomerActor>({
            ._skin = skin.Add<CustomerSkin>({._container = skin, ._customerSkinId = CustomerSkinId::Male04}),
            ._container = actor.Child("Container"),
            ._clips = {._idle = idle.Loops().Build()},
        });

        CVSGameControllerFields fields{._cvsCam = root.Add<CVSCam>(cameras), ._customer = customer};
        // Each list lands at the index of its mode: counts of {1, 2, 1} give the drink mode, at
        // index 1, two games. A count of zero still adds an empty list, so later modes keep their
        // index.
        for (const int count : gameCounts) {
            gameList list;
            for (int game = 0; game < count; ++game) {
                list._innerGames.push_back(root.Child("Game").Add<PuppetGame>());
            }
            fields._modeInnerGames.push_back(list);
        }
        // Starts inactive, so that a test can see it being switched on by Wake.
        fields._rectAry = {root.Child("Ui").Inactive()};
        return root.Add<CVSGameController>(fields);
    }

    static Ref<VirtualCamera> shot(Builder root) {
        const auto shot = root.Child("Shot").Add<VirtualCamera>();
        shot->SetEnabled(false);
        return shot;
    }

    static std::shared_ptr<ConvenienceStoreData> Visit(InnerGamesMode mode) {
        auto visit = std::make_shared<ConvenienceStoreData>();
        visit->_mode = mode;
        visit->_customerSkin = CustomerSkinId::Male04;
        return visit;
    }

    static Ref<PuppetGame> Running(const CVSGameController& shop) { return shop.CurrentGame().As<PuppetGame>(); }

    /// Wins every game in turn, and tells before which of them the day was asked for a stage break.
    std::vector<int> PlayThrough(Ref<CVSGameController> shop) {
        // Notes the progress value at each break. With three scanning games the request comes
        // after the first win, when progress stands at 2, so the result is {2}.
        std::vector<int> breaks;
        while (!shop->IsLevelCompleted()) {
            RunFrames(3);
            if (shop->IsProceedLevelInternallyRequested()) {
                // A stage break must not pass for the end of the level.
                EXPECT_FALSE(shop->IsLevelCompleted());
                breaks.push_back(shop->Progress.Value());
                // Until the day reports the break as done, the next game does not begin; the
                // frames after it let that game start.
                shop->OnCompleteProceedLevelInternally();
                RunFrames(3);
            }
            Running(*shop)->End(true);
        }
        return breaks;
    }
};

TEST_F(CVSGameControllerTest, OnlyTheScanningModeBreaksBeforeItsSecondGame) {
    struct Case {
        InnerGamesMode Mode;
        std::array<int, 3> Counts;
        std::vector<int> Breaks;
    };
    const Case cases[] = {
        {InnerGamesMode::ScanBarcode, {3, 1, 1}, {2}},
        {InnerGamesMode::ScanBarcode, {1, 1, 1}, {}},
        {InnerGamesMode::Drink, {3, 3, 3}, {}},
        {InnerGamesMode::CardScan, {3, 3, 2}, {}},
    };
    for (const Case& c : cases) {
        const Ref<CVSGameController> shop = MakeShop(c.Counts);
        shop->Wake(Visit(c.Mode), {});
        EXPECT_TRUE(shop->_rectAry[0]->IsActive());
        EXPECT_EQ(shop->_customer->SkinId(), CustomerSkinId::Male04);
        RunFrames(3);
        EXPECT_EQ(shop->CurrentGame(), nullptr) << "nothing runs before the start";

        shop->Begin();
        // Taken after Begin and kept as a copy, so that the games can still be asked for their
        // starts once the level is over.
        const std::vector<Ref<Inner::InnerGame>> games = shop->_innerGames;
        EXPECT_EQ(games.size(), static_cast<std::size_t>(c.Counts[static_cast<std::size_t>(c.Mode)]));
        EXPECT_EQ(PlayThrough(shop), c.Breaks) << EnumName(c.Mode);
        // Each win adds one to a count that starts at 1, so three games end at 4.
        EXPECT_EQ(shop->Progress.Value(), static_cast<int>(games.size()) + 1);
        for (const Ref<Inner::InnerGame>& game : games) {
            EXPECT_EQ(game.As<PuppetGame>()->Starts, 1);
        }
        // The next case builds a shop of its own; the frame lets the destruction take place before
        // that.
        shop->Object()->Destroy();
        RunFrames();
    }
}

// Waking alone does not complete the level; the empty sequence is noticed at the start.
TEST_F(CVSGameControllerTest, AnEmptySequenceIsDoneAsSoonAsItStarts) {
    const Ref<CVSGameController> shop = MakeShop({0, 0, 0});
    shop->Wake(Visit(InnerGamesMode::Drink), {});
    EXPECT_FALSE(shop->IsLevelCompleted());
    shop->Begin();
    EXPECT_TRUE(shop->IsLevelCompleted());
}

TEST_F(CVSGameControllerTest, ALostGameFailsTheLevelAndALateWinChangesNothing) {
    const Ref<CVSGameController> shop = MakeShop({1, 2, 1});
    shop->Wake(Visit(InnerGamesMode::Drink), {});
    shop->Begin();
    const Ref<PuppetGame> first = Running(*shop);
    first->End(true);
    // The first game reports its win a second time, after the sequence has moved on. Progress must
    // stay at 2 and the second game must go on running.
    first->End(true);
    EXPECT_EQ(shop->Progress.Value(), 2);

    Running(*shop)->End(false);
    EXPECT_TRUE(shop->IsLevelFailed());
    EXPECT_FALSE(shop->IsLevelCompleted());
    EXPECT_EQ(shop->Progress.Value(), 2);
}

TEST_F(CVSGameControllerTest, WithARecordOfAnotherKindTheSequenceIsLeftAsItWas) {
    const Ref<CVSGameController> shop = MakeShop({1, 1, 1});
    // Put in place before Wake. The base record is not a shop visit, so Wake neither swaps this
    // list for one of the modes' lists nor loads a customer.
    shop->_innerGames = {Builder(shop->Object()).Child("Own").Add<PuppetGame>()};
    shop->Wake(std::make_shared<LevelDataBase>(), {});
    EXPECT_FALSE(shop->_customer->IsModelLoaded());
    shop->Begin();
    RunFrames(3);
    EXPECT_EQ(Running(*shop)->Starts, 1);
    // The game runs, but has no visit data to look at.
    EXPECT_EQ(Running(*shop)->Data, nullptr);
}

} // namespace
} // namespace Pellbrook::ConvenienceStore
