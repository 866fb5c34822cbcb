/*
 * Checks which virtual camera a brain follows and how the lens gets from one shot to the next. The
 * fixture puts lens and brain on a stage, and ShotAt adds cameras along x, so that the lens's x
 * alone tells which shot is on or how far a blend has come. The default blend is linear and lasts
 * one second, or 60 frames.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/dolly_cart.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/runtime/screen.h"
#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class CameraBrainTest : public EngineTest {
protected:
    Ref<VirtualCamera> ShotAt(std::string name, float x, VirtualCameraFields fields = {}) const {
        return Stage.Child(std::move(name)).At({x, 0, 0}).Add<VirtualCamera>(std::move(fields));
    }

    float X() const { return Lens->Position().x; }

    Builder Stage{SceneObject::Create("Stage")};
    Builder Lens = Stage.Child("Lens").With<Camera>({._focusDistance = 10});
    Ref<CameraBrain> Brain = Lens.Add<CameraBrain>({._defaultBlend = {BlendStyle::Linear, 1}});
};

TEST_F(CameraBrainTest, PrefersPriorityThenTheNewestOfItsOwnRig) {
    // Without a blend each choice shows in the very next frame.
    Brain->SetDefaultBlend({BlendStyle::Cut});
    const auto first = ShotAt("First", 1);
    const auto second = ShotAt("Second", 2);
    // It has the highest priority of all but stands outside the stage, so this brain must pass it
    // over.
    const auto stranger = SceneObject::Create("Stranger")->Add<VirtualCamera>({._priority = 99});
    RunFrames();
    EXPECT_EQ(X(), 2);
    EXPECT_FALSE(CameraBrain::Of(stranger));

    first->SetPriority(11);
    RunFrames();
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(Brain->IsBlending());

    // With no camera left the lens stays where it was.
    first->SetEnabled(false);
    second->Object()->SetActive(false);
    RunFrames();
    EXPECT_EQ(X(), 1);
    EXPECT_FALSE(Brain->ActiveCamera());
    EXPECT_EQ(CameraBrain::Of(second), Brain);
}

TEST_F(CameraBrainTest, BlendsFromACameraThatIsGoneAndKeepsTheHorizonLevel) {
    const auto wide = ShotAt("Wide", 0, {._fieldOfView = 60});
    wide->Object()->SetEuler({40, 350, 0});
    RunFrames();
    // The blend that follows has to start from the last shot itself, as its camera no longer
    // exists.
    wide->Object()->Destroy();
    ShotAt("Close", 8, {._fieldOfView = 30, ._focusDistance = 2})->Object()->SetEuler({20, 130, 0});
    RunFrames(30);
    EXPECT_NEAR(X(), 4, 1e-3f);
    // From 350 to 130 the short way leads over 0 and is 140 degrees, so half of it ends at 60. The
    // pitch is midway between 40 and 20, and there is no roll.
    EXPECT_LT(AngleBetween(Lens->Rotation(), FromEuler({30, 60, 0})), 0.1f);
    EXPECT_NEAR(Brain->Output()->FieldOfView(), 45, 1e-2f);
    EXPECT_NEAR(Brain->Output()->Shot().FocusDistance, 6, 1e-2f);
    RunFrames(29);
    EXPECT_TRUE(Brain->IsBlending());
    RunFrames();
    EXPECT_FALSE(Brain->IsBlending());
    EXPECT_EQ(X(), 8);
}

TEST_F(CameraBrainTest, InterruptedBlendGoesOnFromWhereItIs) {
    Brain->BlendList() = CustomBlends{{"B", "A", {BlendStyle::Linear, 0.5f}}};
    ShotAt("A", 0);
    RunFrames();
    const auto b = ShotAt("B", 8);
    RunFrames(30);
    // The lens is at 4 by now. The way back has its own blend of half a second, so 15 frames take
    // it halfway, to 2.
    b->SetEnabled(false);
    RunFrames(15);
    EXPECT_NEAR(X(), 2, 1e-3f);
}

TEST_F(CameraBrainTest, FollowsACartWithLag) {
    // The path is turned by 90 degrees, so its z runs along the world's x.
    const auto path = Stage.Child("Path").Turned({0, 90, 0}).Add<SmoothPath>({._waypoints = {{0, 0, 0}, {0, 0, 10}}});
    const Builder cart = Stage.Child("Cart").With<DollyCart>({._path = path, ._speed = 2});
    ShotAt(
        "Chase", 0,
        {._follow = cart, ._followOffset = {0, 0, -5}, ._turnsWithTarget = true, ._followLag = 0.5f, ._lookAt = cart});
    RunFrames();
    EXPECT_NEAR(X(), -5, 0.05f) << "it starts without lag";
    RunSeconds(4);
    EXPECT_NEAR(cart->Position().x, 8, 0.05f);
    // At speed 2 a lag of half a second leaves the camera 1 m further back than its offset of 5.
    EXPECT_NEAR(X(), 8 - 5 - 1, 0.1f);
    // The cart now stands at the end of the path, at 10, and the lag has run out: 10 - 5 = 5.
    RunSeconds(6);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(Lens->Euler().y, 90, 0.1f);
}

TEST_F(CameraBrainTest, ATallScreenZoomGivesUpTheAddedHeightInItsShare) {
    const auto shotWith = [this](float zoom) {
        return ShotAt("Shot", 0, {._fieldOfView = 40, ._tallScreenZoom = zoom});
    };
    // The height seen one metre ahead, as the real camera widens it on a taller screen.
    const auto seenHeight = [](float fieldOfView) {
        return std::tan(Radians(fieldOfView) / 2) * std::max(1.0f, Screen::Height() / Screen::LeastHeight);
    };
    EXPECT_FLOAT_EQ(shotWith(1)->Aim().FieldOfView, 40) << "a 9:16 screen changes nothing";

    Screen::SetWindowSize({540, 1260});
    const float atNineToSixteen = std::tan(Radians(40) / 2);
    // 540 by 1260 has the shape of 1080 by 2520, where 9:16 would be 1920 high. A zoom of 1 takes
    // back this whole growth, and 0.5 its square root.
    const float growth = 2520.0f / 1920;
    EXPECT_FLOAT_EQ(shotWith(0)->Aim().FieldOfView, 40);
    EXPECT_NEAR(seenHeight(shotWith(1)->Aim().FieldOfView), atNineToSixteen, 1e-5f);
    EXPECT_NEAR(seenHeight(shotWith(0.5f)->Aim().FieldOfView), atNineToSixteen * std::sqrt(growth), 1e-5f);
}

} // namespace
} // namespace Engine
