/*
 * Builds small scenes by hand and checks three separate parts of the shop on them: the camera
 * switcher, the customer at the counter, and the record handed to a small game. Each fixture sets
 * up its objects in its constructor, so a test starts from a fresh scene. The tests call a part,
 * let time pass with RunSeconds or RunFrames, and then compare callbacks, enabled shots and
 * positions. Checks made before any time passes show what happens inside the call itself.
 */
#include "core/actors/customer_skin.h"
#include "core/actors/customer_skin_root.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/inner/inner_game.h"
#include "support/engine_test.h"

namespace Pellbrook::ConvenienceStore {
namespace {

using ::testing::ElementsAre;

// Each shot is a child of the shop root named after its field's purpose, and these names are what
// Live() reports and the tests compare.
struct CVSCamTest : EngineTest {
    CVSCamTest() {
        const Builder root(SceneObject::Create("Shop"));
        const Ref<Camera> camera = root.Child("Camera").Add<Camera>();
        CVSCamFields fields{._camera = camera, ._brain = camera->Object()->Add<CameraBrain>()};
        const auto shot = [&](const char* name) { return root.Child(name).Add<VirtualCamera>(); };
        // The list fills _vcam by position, so the names must keep the order of its fields. Two
        // swapped names would make Live() report the wrong shot.
        fields._vcam = {shot("Counter"),   shot("Register"),    shot("Customer"),     shot("Drink"),
                        shot("DrinkMove"), shot("CardScanner"), shot("DrinkCustomer")};
        Cam = root.Add<CVSCam>(fields);
        // No shot may be live at the start. Otherwise the first switch to the counter could count
        // as one to a live shot and call back at once.
        Cam->_vcam.Off();
    }

    /// The names of the enabled shots.
    std::vector<std::string> Live() const {
        std::vector<std::string> live;
        for (const Ref<VirtualCamera>& shot : Cam->_vcam.GetAll()) {
            if (shot->IsEnabled()) {
                live.push_back(shot->Object()->Name);
            }
        }
        return live;
    }

    Ref<CVSCam> Cam;
    int Calls = 0;
    // The cases take this callback by value, so one of them can move its copy on while Count stays
    // usable for the next.
    CVSCam::Callback Count = [this] { ++Calls; };
};

TEST_F(CVSCamTest, ASwitchCallsBackAfterItsWaitAndTheShotSwitchedToLastWins) {
    Cam->SetCounterCam(Count);
    EXPECT_THAT(Live(), ElementsAre("Counter"));
    RunSeconds(1.2f);
    EXPECT_EQ(Calls, 0);
    // This switch starts before the first one has finished and has no callback of its own. The one
    // call counted at 1.3 seconds therefore belongs to the first switch: a later switch takes over
    // the picture but does not cancel the earlier callback.
    Cam->SetRegisterCam(nullptr);
    RunSeconds(0.1f);
    EXPECT_EQ(Calls, 1);
    EXPECT_THAT(Live(), ElementsAre("Register"));

    // The terminal shot is awaited as a task and not through a callback, with the same wait:
    // unfinished at 1.2 seconds, done by 1.3.
    Task<> toTerminal = Cam->SetCardScannerCam();
    RunSeconds(1.2f);
    EXPECT_FALSE(toTerminal.IsDone());
    RunSeconds(0.1f);
    EXPECT_TRUE(toTerminal.HasSucceeded());
    EXPECT_THAT(Live(), ElementsAre("CardScanner"));
}

TEST_F(CVSCamTest, OnlyTheSwitchesToTheShopFloorReturnAtOnceWhenTheirShotIsLive) {
    struct Case {
        std::function<void(CVSCam&, CVSCam::Callback)> Switch;
        bool ReturnsAtOnce;
    };
    const Case cases[] = {
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetCounterCam(std::move(done)); }, true},
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetRegisterCam(std::move(done)); }, true},
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetCustomerCam(std::move(done)); }, true},
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetDrinkCam(std::move(done)); }, false},
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetDrinkMoveCam(std::move(done)); }, false},
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetDrinkCustomerCam(true, std::move(done)); }, false},
        {[](CVSCam& cam, CVSCam::Callback done) { cam.SetDrinkCustomerCam(false, std::move(done)); }, false},
    };
    // Each pass makes its shot live first and waits 1.3 seconds, longer than a switch takes, so
    // the second switch finds its shot already live.
    for (const Case& c : cases) {
        c.Switch(*Cam, nullptr);
        RunSeconds(1.3f);
        const std::vector<std::string> live = Live();
        Calls = 0;
        c.Switch(*Cam, Count);
        // No time has passed since the switch, so a count of 1 means that the callback ran inside
        // the call.
        EXPECT_EQ(Calls, c.ReturnsAtOnce ? 1 : 0);
        EXPECT_EQ(Live(), live);
        RunSeconds(1.3f);
        // Both kinds end with exactly one call. A switch that returned at once must not call back
        // again after the wait, and the others must still do so.
        EXPECT_EQ(Calls, 1);
    }
}

struct CustomerActorTest : EngineTest {
    CustomerActorTest() {
        for (const CustomerSkinId id :
             {CustomerSkinId::Female02, CustomerSkinId::Female03, CustomerSkinId::Female04, CustomerSkinId::Male05}) {
            // A skin is registered under its enum name, so a test can only show the skins listed
            // here. The head is raised by 1.6, which the expected face point is built from.
            RegisterTemplate("CustomerSkins/" + EnumName(id), [](Builder root) {
                root.Child("Hips").Child("Spine").Child("Chest").Child("Neck").Child("Head").At({0, 1.6f, 0});
                root.Add<ClipPlayer>();
                root.Add<CustomerSkinRoot>();
            });
        }
        const auto clip = [](const char* name, bool loops) {
            ClipBuilder builder(name, 1);
            builder.Loops(loops);
            return builder.Build();
        };
        const Builder shop(SceneObject::Create("Shop"));
        // The actor starts away from the origin; the first test expects ShowModel to bring it to
        // CounterPosition.
        const Builder actor = shop.Child("Customer").At({3, 0, 3});
        const Builder container = actor.Child("Container");
        const Builder skin = container.Child("Skin");
        Actor = actor.Add<CustomerActor>({
            ._skin = skin.Add<CustomerSkin>({._container = skin, ._customerSkinId = CustomerSkinId::Female02}),
            ._container = container,
            ._clips = {clip("Idle", true), clip("Walk", true), clip("Pay01", false), clip("Pay02", false)},
        });
    }

    Ref<CustomerActor> Actor;
};

TEST_F(CustomerActorTest, TheFirstSkinShownStaysAtTheCounterWithItsHeadAboveIt) {
    EXPECT_FALSE(Actor->_skin->Object()->IsActive());
    Actor->ShowModel(CustomerSkinId::Female02);
    // The first model wins: asking for Male05 afterwards changes neither the id nor the model.
    Actor->ShowModel(CustomerSkinId::Male05);
    EXPECT_EQ(Actor->SkinId(), CustomerSkinId::Female02);
    EXPECT_TRUE(Actor->IsModelLoaded());
    EXPECT_EQ(Actor->SelfTransform()->LocalPosition(), CustomerActor::CounterPosition);
    EXPECT_EQ(Actor->_skin->Model()->Name, "Female02");
    EXPECT_EQ(Actor->GetFacePoint(), CustomerActor::CounterPosition + Vec3(0, 1.6f, 0));
}

TEST_F(CustomerActorTest, AWalkGoesOnlyFurtherAlongTheCounterAndEndsFacingThePlayer) {
    Actor->ShowModel(CustomerSkinId::Female02);
    int arrived = 0;
    // The target is where the customer already stands, so there is nothing to walk and the
    // callback runs inside the call.
    Actor->Walk(CustomerActor::CounterPosition.x, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);

    Actor->Walk(0.2f, [&] { ++arrived; });
    RunSeconds(0.5f);
    // Halfway through, the customer is turned into its walking direction by more than 10 degrees;
    // the turn back comes at the end.
    EXPECT_GT(Actor->SelfTransform()->LocalEuler().y, 10);
    RunSeconds(0.8f);
    EXPECT_EQ(arrived, 2);
    EXPECT_FLOAT_EQ(Actor->SelfTransform()->LocalPosition().x, 0.2f);
    // A quaternion and its negative are the same rotation, hence the absolute value. A result of 1
    // means that no turn is left.
    EXPECT_NEAR(std::abs(glm::dot(Actor->SelfTransform()->LocalRotation(), Quat(1, 0, 0, 0))), 1, 1e-4f);
}

TEST_F(CustomerActorTest, PayingPlaysTheSkinsGestureWithItsTwoEvents) {
    // The gesture depends on the skin, so two skins are needed to reach both clips.
    const std::pair<CustomerSkinId, const char*> cases[] = {{CustomerSkinId::Female03, "Pay01"},
                                                            {CustomerSkinId::Female04, "Pay02"}};
    for (const auto& [id, clip] : cases) {
        EXPECT_EQ(Actor->_clips.GetPayClip(id)->Name, clip);
    }

    Actor->ShowModel(CustomerSkinId::Female02);
    std::vector<std::string> events;
    // The first callback marks the moment the money appears, the second the end of the gesture.
    // They are due by 0.45 and 1.05 seconds, in that order.
    Actor->Pay([&] { events.push_back("money"); }, [&] { events.push_back("end"); });
    RunSeconds(0.45f);
    EXPECT_THAT(events, ElementsAre("money"));
    RunSeconds(0.6f);
    EXPECT_THAT(events, ElementsAre("money", "end"));

    // The end callback may be null. The callbacks of the first payment must not fire again, so
    // only one entry is added.
    Actor->Pay([&] { events.push_back("again"); }, nullptr);
    RunSeconds(1.1f);
    EXPECT_THAT(events, ElementsAre("money", "end", "again"));
}

// Counts the entries into the start state, which is all a test needs to see that a run has begun.
struct StartTracer : Inner::InnerGame {
    int Starts = 0;
    void OnStartState() override { ++Starts; }
};

TEST_F(CVSCamTest, ASmallGameOfTheShopStartsWithAnyRecordAndKeepsOnlyAShopVisit) {
    const Ref<StartTracer> game = SceneObject::Create("Game")->Add<StartTracer>();
    auto visit = std::make_shared<ConvenienceStoreData>();
    visit->_price = 7;
    game->Run(visit);
    RunFrames(2);
    EXPECT_EQ(game->Starts, 1);
    EXPECT_EQ(game->Data->Price(), 7);

    // Brings the first run to its success state before the game is run a second time.
    game->State.SetNext(Inner::GameState::Kind::Success);
    RunFrames(2);
    // A record of another type still starts the game but leaves Data null, and the old visit with
    // its price of 7 does not linger. A game that reads Data has to allow for null.
    game->Run(std::make_shared<LevelDataBase>());
    RunFrames(2);
    EXPECT_EQ(game->Starts, 2);
    EXPECT_EQ(game->Data, nullptr);
}

} // namespace
} // namespace Pellbrook::ConvenienceStore
