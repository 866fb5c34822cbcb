#include "engine/render/render_frame.h"

#include "engine/base/parallel.h"
#include "engine/render/batching/shadow_region.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "engine/render/draw_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/owner_scope.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

constexpr std::size_t MostThreads = 8;

/// Several renderers may show one mesh: its copy is made once.
void dropRepeats(std::vector<VersionToMake>& versions) {
    const auto key = [](const VersionToMake& version) {
        const FarDetail detail = version.Far.value_or(FarDetail{.Share = -1, .Error = version.CasterError});
        return std::tuple(version.Near.get(), detail.Share, detail.Error);
    };
    std::ranges::sort(versions, {}, key);
    const auto repeats = std::ranges::unique(versions, {}, key);
    versions.erase(repeats.begin(), repeats.end());
}

DrawQueue collectLists(const Viewpoint& view, Vec2i size, Vec2 screenSize) {
    DrawQueue queue({.Position = view.Position,
                     .Right = view.Rotation * Axis::Right,
                     .Up = view.Rotation * Axis::Up,
                     .Forward = view.Forward(),
                     .ScreenSize = screenSize,
                     .PixelScale = static_cast<float>(size.x) / screenSize.x});
    for (const Ref<DrawSource>& source : std::vector(Roster<DrawSource>::Members())) {
        CallFor(source.Get(), [&] { source->Draw(queue); });
    }
    return queue;
}

/// The far versions and plainer casters that the renderers fetch for the first time in this frame, as a scene
/// first shows, are made side by side on the cores that wait for the drawing, and the renderers then find them
/// made: one after another, in the renderers' turns, they took the first frame of home 10 to 15 ms.
void makeNewVersions(const Viewpoint& view, float shadowTexelSize) {
    std::vector<VersionToMake> missing;
    for (const Ref<MeshRenderer>& renderer : Roster<MeshRenderer>::Members()) {
        renderer->ListVersionsToMake(missing, view, shadowTexelSize);
    }
    dropRepeats(missing);
    if (missing.size() > 1) {
        ForEachIndexInParallel(missing.size(), MostThreads, [&](std::size_t index) { missing[index].Make(); });
    }
}

} // namespace

RenderFrame RenderFrame::Capture(Vec2i size, Vec2 screenSize) {
    const Atmosphere& atmosphere = Service<Atmosphere>();
    const CameraShot shot = Camera::CurrentShot();
    RenderFrame frame{.Size = size,
                      .View = shot.View,
                      .FocusDistance = shot.FocusDistance,
                      .TowardsSun = DirectionalLight::TowardsSun(shot.View.Rotation),
                      .Light = atmosphere.Light,
                      .Haze = shot.Haze,
                      .KeepsLastPicture = Scene::HasJustLoaded() || Scene::HasJustBeenSetUp(),
                      .ReadiesNext = Scene::HasJustBeenSetUp(),
                      .Number = Time::FrameCount()};
    frame.View.Aspect = screenSize.x / screenSize.y;
    if (const Ref<Sky> sky = EnabledLast<Sky>()) {
        frame.Zenith = sky->Zenith();
    }
    if (atmosphere.IsFogOn) {
        frame.Fog = shot.Fog;
    }
    frame.Lists = collectLists(frame.View, size, screenSize);
    // The region that the renderer fits may be larger, never smaller: its texels are at least this wide.
    const float shadowTexelSize = ShadowRegion::Fit(frame.View, frame.FocusDistance, frame.TowardsSun, {}).TexelSize();
    makeNewVersions(frame.View, shadowTexelSize);
    frame.Items.reserve(Roster<MeshRenderer>::Members().size());
    for (const Ref<MeshRenderer>& renderer : Roster<MeshRenderer>::Members()) {
        renderer->AppendItems(frame.Items, frame.View, shadowTexelSize);
    }
    return frame;
}

RenderFrame RenderFrame::CaptureScreen() {
    return Capture(Vec2i(Screen::Viewport().Size()), Screen::Size());
}

} // namespace Engine
