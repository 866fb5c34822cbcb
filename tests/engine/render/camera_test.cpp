/*
 * Checks how a camera maps between world and screen, and which camera is current when several come
 * and go. The tests work on the camera's figures and draw nothing.
 */
#include "engine/render/camera.h"
#include "engine/runtime/screen.h"
#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

Ref<Camera> addCamera(Vec3 position, Vec3 angles = {}) {
    return Builder(SceneObject::Create("Camera")).At(position).Turned(angles).Add<Camera>({._fieldOfView = 90});
}

TEST_F(CameraTest, KeepsItsHorizontalFramingOnATallerScreen) {
    const Ref<Camera> camera = addCamera({1, 2, 3}, {0, 90, 0});
    // The camera looks along +x, so this point is 16 ahead, 16 up and 9 to the right. A field of
    // view of 90 degrees makes that the top right corner of a 9:16 picture.
    const Vec3 topRightAt9To16{17, 18, -6};
    EXPECT_LT(glm::distance(camera->WorldToScreen(topRightAt9To16), Vec3(1080, 1920, 16)), 0.01f);

    Screen::SetWindowSize({540, 1260});
    const Vec3 seen = camera->WorldToScreen(topRightAt9To16);
    // The screen is now 2520 high. The point keeps its x and its 960 above the middle: 1260 + 960
    // = 2220.
    EXPECT_LT(glm::distance(seen, Vec3(1080, 2520 / 2 + 960, 16)), 0.01f);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(seen), topRightAt9To16), 1e-3f);

    const Ray ray = camera->ScreenPointToRay(seen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.Origin, topRightAt9To16)), topRightAt9To16), 1e-3f);
}

TEST_F(CameraTest, TheOneEnabledLastDrawsAndWithNoneTheLastViewStays) {
    const Ref<Camera> first = addCamera({1, 0, 0});
    const Ref<Camera> second = addCamera({2, 0, 0});
    EXPECT_EQ(Camera::Current(), second);
    first->SetEnabled(false);
    // Enabling it again makes it the latest, ahead of `second`.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Current(), first);

    second->Object()->SetActive(false);
    first->Object()->SetPosition({5, 0, 0});
    first->Object()->Destroy();
    RunFrames();
    EXPECT_FALSE(Camera::Current());
    EXPECT_EQ(Camera::CurrentShot().View.Position.x, 5);
}

} // namespace
} // namespace Engine
