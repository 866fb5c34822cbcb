#pragma once

#include "engine/render/atmosphere.h"
#include "engine/render/batching/frustum.h"
#include "engine/render/enlisted.h"
#include "engine/render/viewpoint.h"

#include <optional>

namespace Engine {

/// A view with everything that a camera decides about its picture.
struct CameraShot {
    Viewpoint View;
    float FocusDistance = 10;
    FogRange Fog;
    Color Haze;
};

struct CameraFields {
    float _fieldOfView = 46; ///< Vertical degrees on a 9:16 screen. Taller screens keep the horizontal framing.
    /// Metres to the subject. The shadows' reach and sharpness, the fog and the near plane follow from it.
    /// When unset it is guessed from the view's height over y = 0: set it for close-ups and raised sets.
    std::optional<float> _focusDistance;
    std::optional<FogRange> _fog;
    std::optional<Color> _haze; ///< Of the fog and the background, for an interior.
    std::optional<float> _near;
    float _far = 600;
};

/// A perspective camera that looks along its object's +Z. Screen points are in screen pixels, viewport points in 0..1,
/// both from the bottom left; their z is metres ahead of the camera.
class Camera : public Authored<CameraFields, Enlisted<Camera>> {
public:
    /// The one that draws: the live camera that was enabled last. Empty when there is none.
    static Ref<Camera> Current() { return EnabledLast<Camera>(); }

    /// That of the current camera; with none, the last one stays.
    static CameraShot CurrentShot();

    /// Whether a ball may be within the current camera's view. True when there is none, as the last view stays.
    static bool MaySee(Vec3 center, float radius);

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    void SetFocusDistance(std::optional<float> metres) { _focusDistance = metres; }

    /// For a camera that flies between two others: takes a focus, fog and haze `t` of the way from one to the other.
    void BlendAtmosphere(const CameraShot& from, const CameraShot& to, float t);

    Viewpoint View() const;
    CameraShot Shot() const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const { return View().WorldToViewport(point); }
    Vec3 ViewportToWorld(Vec3 point) const { return View().ViewportToWorld(point); }

    /// Starts at the camera.
    Ray ScreenPointToRay(Vec2 point) const;

protected:
    void OnDisable() override;

private:
    /// The space that a view sees, kept for as long as the view stays as it is.
    struct Sight {
        Viewpoint View;
        Frustum Seen;
    };

    float focusDistanceFor(const Viewpoint& view) const;
    const Frustum& sight() const;

    mutable std::optional<Sight> _sight;
};

} // namespace Engine
