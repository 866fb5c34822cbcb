#pragma once

#include "engine/camera/camera_blend.h"
#include "engine/camera/virtual_camera.h"
#include "engine/reactive/subject.h"

namespace Engine {

class Camera;

struct CameraBrainFields {
    /// It sees the virtual cameras on and below this object; when unset, on and below its own object's parent.
    ObjectRef _rig;
    CameraBlend _defaultBlend;
    std::optional<CustomBlends> _customBlends;
};

/// Drives the real camera on its object. It shows the live virtual camera of its rig with the highest priority, among
/// equals the one enabled last, and blends when that changes. With none it leaves the camera alone, and cuts to the
/// next.
class CameraBrain : public Authored<CameraBrainFields, Enlisted<CameraBrain>> {
public:
    /// The live brain that would show that camera; empty when there is none.
    static Ref<CameraBrain> Of(Ref<VirtualCamera> camera);

    /// The real camera; raises when its object has none.
    Ref<Camera> Output() const;

    /// As of its last update, which comes late in the frame.
    Ref<VirtualCamera> ActiveCamera() const { return _active; }
    bool IsBlending() const { return _blend.has_value(); }
    const Observable<>& OnUpdated() const { return _updated; }

    /// Shows the shot that it would choose at once and without a blend, for whoever reads the camera before its update.
    void CutNow();

    const CameraBlend& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlend blend) { _defaultBlend = std::move(blend); }
    std::optional<CustomBlends>& BlendList() { return _customBlends; }

private:
    struct RunningBlend {
        CameraBlend Shape;
        /// While it exists, the blend starts from where it is now.
        Ref<VirtualCamera> Outgoing;
        Framing From;
        double Elapsed = 0;
    };

    void OnCreate() override;
    void OnDisable() override;

    void update();
    bool sees(const VirtualCamera& camera) const;
    Ref<VirtualCamera> choose() const;
    void switchTo(Ref<VirtualCamera> next);
    const CameraBlend& blendBetween(const std::string& from, const std::string& to) const;
    void show(const Framing& from, const Framing& to, float share);

    Ref<VirtualCamera> _active;
    /// Unset while it shows nothing. The name outlasts a camera that is destroyed.
    std::optional<std::string> _activeName;
    std::optional<RunningBlend> _blend;
    Framing _shown;
    std::optional<float> _ownFocusDistance;
    Subject<> _updated;
};

} // namespace Engine
