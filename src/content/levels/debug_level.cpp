#include "services/debug/debug_level.h"

#include "content/palette.h"
#include "core/level/level_catalogue.h"
#include "engine/mesh/kit.h"
#include "engine/render/camera.h"

namespace Pellbrook::Content {
namespace {

/// Above the station, so that nothing of it stands in the way.
const Vec3 StageSpot(0, 12, 0);
constexpr float ViewDistance = 8;

Model trafficCone() {
    Model cone;
    cone.Add(RoundedBox({0.6f, 0.08f, 0.6f}, 0.03f, 0.1f)).At({0, 0.04f, 0}).Painted(Palette::Orange);
    cone.Add(Cone(0.24f, 0.8f, 0.05f)).At({0, 0.48f, 0}).Painted(Palette::Orange).Glossy();
    cone.Add(Cone(0.165f, 0.18f, 0.122f)).At({0, 0.54f, 0}).Painted(Palette::White);
    return cone;
}

Model testStage() {
    Model stage;
    stage.Add(Cylinder(1.6f, 0.3f, 0.08f)).At({0, -0.15f, 0}).Painted(Palette::Teal);
    stage.Add(trafficCone()).At({1.05f, 0, 0}).Around(5);
    stage.Add(trafficCone()).Scaled(1.8f);
    return stage;
}

Builder addCamera(Builder stage, std::string name, Vec3 direction) {
    const Builder camera =
        stage.Child(std::move(name)).At(glm::normalize(direction) * ViewDistance).Facing({0, 0.4f, 0});
    return camera.With<Camera>({._focusDistance = ViewDistance});
}

void describeDebugLevel(Builder root) {
    const Builder stage = root.Child("Stage").At(StageSpot);
    stage.Shows(CachedMesh("Debug/Stage", [] { return testStage().Build(); }));
    root.Add<DebugLevel>({._camera1 = addCamera(stage, "Camera1", {0, 0.4f, -1})->Get<Camera>(),
                          ._camera2 = addCamera(stage, "Camera2", {0.6f, 1, -0.4f}).Inactive()->Get<Camera>()});
}

} // namespace

void AddDebugLevel() {
    LevelCatalogue::Add<DebugLevel, DebugLevelData>("DebugLevel", describeDebugLevel);
}

} // namespace Pellbrook::Content
