/*
 * In each frame's phase for camera brains, a live brain picks a virtual camera from the roster,
 * asks it for its framing and writes the result to its own object and the camera beside it. A
 * change of camera may start a blend, which advances by the frame's time and is dropped once its
 * duration is reached. The framing shown last is kept, since the next blend may have to start from
 * it.
 */
#include "engine/camera/camera_brain.h"

#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/time_tolerance.h"
#include "engine/tween/euler_turn.h"

namespace Engine {
namespace {

// Blends Euler angles instead of quaternions, so that a turn between two views without roll does
// not tilt the horizon on its way. At a share of 1 the goal is given as it is, without a round
// trip through angles.
Quat turnLevel(Quat from, Quat to, float share) {
    const Vec3 goal = ToEuler(to);
    return share == 1 ? to : FromEuler(LerpUnclamped(EulerNear(from, goal), goal, share));
}

} // namespace

Ref<CameraBrain> CameraBrain::Of(Ref<VirtualCamera> camera) {
    Ref<CameraBrain> newest;
    for (const Ref<CameraBrain>& brain : Roster<CameraBrain>::Members()) {
        if (brain->sees(*camera)) {
            newest = brain;
        }
    }
    return newest;
}

Ref<Camera> CameraBrain::Output() const {
    const Ref<Camera> camera = Object()->Get<Camera>();
    if (!camera) {
        Raise("The camera brain \"{}\" has no camera beside it", Object()->Name);
    }
    return camera;
}

void CameraBrain::CutNow() {
    // Forgetting the active camera is what makes this a cut: `update` then switches from nothing,
    // which starts no blend.
    switchTo({});
    update();
}

void CameraBrain::OnCreate() {
    // Must be read before the first `show`, which overwrites it in the camera and needs it again
    // on every call.
    _ownFocusDistance = Output()->_focusDistance;
    Frame::On(FramePhase::CameraBrains).Subscribe(this, [this] {
        if (IsLive()) {
            update();
            _updated.Emit();
        }
    });
}

void CameraBrain::OnDisable() {
    Enlisted::OnDisable();
    switchTo({});
}

void CameraBrain::update() {
    const Ref<VirtualCamera> chosen = choose();
    if (chosen != _active) {
        switchTo(chosen);
    }
    if (!chosen) {
        return;
    }
    const Framing goal = chosen->Aim();
    if (_blend) {
        RunningBlend& blend = *_blend;
        blend.Elapsed += Time::Delta();
        // A cut has a duration of 0, so it fails this test at once: the goal is shown whole, and
        // nothing is divided by 0.
        if (blend.Elapsed < blend.Shape.Duration() - TimeTolerance) {
            if (blend.Outgoing) {
                blend.From = blend.Outgoing->Aim();
            }
            show(blend.From, goal, blend.Shape.ShareAt(static_cast<float>(blend.Elapsed) / blend.Shape.Duration()));
            return;
        }
        _blend.reset();
    }
    show(goal, goal, 1);
}

bool CameraBrain::sees(const VirtualCamera& camera) const {
    const ObjectRef rig = _rig ? _rig : Object()->Parent();
    // With neither a rig nor a parent it sees no camera.
    return rig && camera.Object()->IsWithin(rig);
}

Ref<VirtualCamera> CameraBrain::choose() const {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& camera : Roster<VirtualCamera>::Members()) {
        // With `>` instead of `>=`, the earlier member of the roster would win among equals.
        if (sees(*camera) && (!best || camera->Priority() >= best->Priority())) {
            best = camera;
        }
    }
    return best;
}

void CameraBrain::switchTo(Ref<VirtualCamera> next) {
    // The name is asked for, not `_active`, because a camera destroyed while it was shown still
    // leaves a view to blend from.
    if (next && _activeName) {
        // In the middle of a blend the view is no one camera's, so the new blend starts from where it stands.
        const Ref<VirtualCamera> outgoing = _blend ? Ref<VirtualCamera>() : _active;
        _blend = RunningBlend{blendBetween(*_activeName, next->Name()), outgoing, _shown};
    } else {
        _blend.reset();
    }
    // Replaced last, since the blend above is made from the old camera and name.
    _active = next;
    _activeName = next ? std::optional(next->Name()) : std::nullopt;
}

const CameraBlend& CameraBrain::blendBetween(const std::string& from, const std::string& to) const {
    if (_customBlends) {
        for (const CustomBlend& custom : *_customBlends) {
            if (custom.From == from && custom.To == to) {
                return custom.Blend;
            }
        }
    }
    return _defaultBlend;
}

void CameraBrain::show(const Framing& from, const Framing& to, float share) {
    _shown.Position = LerpUnclamped(from.Position, to.Position, share);
    _shown.Rotation = turnLevel(from.Rotation, to.Rotation, share);
    _shown.FieldOfView = LerpUnclamped(from.FieldOfView, to.FieldOfView, share);
    Object()->SetPosition(_shown.Position);
    Object()->SetRotation(_shown.Rotation);

    const Ref<Camera> camera = Output();
    camera->SetFieldOfView(_shown.FieldOfView);
    // Back to the camera's own distance first, so that the shot read below does not report what
    // the last frame set. That distance stands in for a framing without one: between an own 10 and
    // a goal of 4, a share of 0.5 gives 7.
    camera->SetFocusDistance(_ownFocusDistance);
    _shown.FocusDistance.reset();
    if (from.FocusDistance || to.FocusDistance) {
        const float own = camera->Shot().FocusDistance;
        _shown.FocusDistance = Lerp(from.FocusDistance.value_or(own), to.FocusDistance.value_or(own), share);
        camera->SetFocusDistance(_shown.FocusDistance);
    }
}

} // namespace Engine
