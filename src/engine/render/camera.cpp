#include "engine/render/camera.h"

#include "engine/math/scalar.h"
#include "engine/runtime/screen.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The depth buffer is only fine enough for a far subject when the near plane moves out with it.
constexpr float NearPerFocusDistance = 0.015f;

/// Fog begins just behind the subject, to push the backdrop away from it.
FogRange fogBehind(float focusDistance) {
    constexpr float FogDepth = 76;
    return {focusDistance * 1.06f, focusDistance + FogDepth};
}

struct LastShot {
    CameraShot Shot{.Fog = fogBehind(10), .Haze = Atmosphere{}.Haze};
};

} // namespace

CameraShot Camera::CurrentShot() {
    const Ref<Camera> camera = Current();
    return camera ? camera->Shot() : Service<LastShot>().Shot;
}

bool Camera::MaySee(Vec3 center, float radius) {
    const Ref<Camera> camera = Current();
    return !camera || camera->sight().Touches(Bounds{center - radius, center + radius});
}

// Asked by every figure that poses only in view, in most frames with the view of the frame before.
const Frustum& Camera::sight() const {
    const Viewpoint view = View();
    if (!_sight || !(_sight->View == view)) {
        _sight.emplace(view, Frustum(view.WorldToClip()));
    }
    return _sight->Seen;
}

void Camera::BlendAtmosphere(const CameraShot& from, const CameraShot& to, float t) {
    _focusDistance = Lerp(from.FocusDistance, to.FocusDistance, t);
    _fog = FogRange{Lerp(from.Fog.Start, to.Fog.Start, t), Lerp(from.Fog.End, to.Fog.End, t)};
    _haze = Lerp(from.Haze, to.Haze, t);
}

Viewpoint Camera::View() const {
    Viewpoint view{.Position = Object()->Position(),
                   .Rotation = Object()->Rotation(),
                   .FieldOfView = _fieldOfView,
                   .Aspect = Screen::Width / Screen::Height(),
                   .Far = _far};
    view.Near = _near.value_or(focusDistanceFor(view) * NearPerFocusDistance);
    return view;
}

CameraShot Camera::Shot() const {
    const Viewpoint view = View();
    const float focusDistance = focusDistanceFor(view);
    return {view, focusDistance, _fog.value_or(fogBehind(focusDistance)), _haze.value_or(Service<Atmosphere>().Haze)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    return ViewportToWorld(point / Vec3(Screen::Size(), 1));
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return View().RayThrough(point / Screen::Size());
}

void Camera::OnDisable() {
    if (Current().Get() == this) {
        Service<LastShot>().Shot = Shot();
    }
    Enlisted::OnDisable();
}

float Camera::focusDistanceFor(const Viewpoint& view) const {
    constexpr float Closest = 0.1f;
    return std::max(_focusDistance.value_or(view.GuessFocusDistance()), Closest);
}

} // namespace Engine
