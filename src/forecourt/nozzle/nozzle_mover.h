#pragma once

#include "engine/animation/clip.h"
#include "forecourt/nozzle/nozzle_ray_point.h"
#include "forecourt/nozzle/nozzle_touch_area.h"

namespace Engine {
class Animator;
class ClipPlayer;
} // namespace Engine

namespace Pellbrook::Nozzle {

class NozzleConstraint;
class NozzleMover;

/// Hears what the player does with the nozzle.
class INozzleMoveListener {
public:
    virtual ~INozzleMoveListener() = default;
    virtual void OnPointerDown(Ref<NozzleMover> nozzle) = 0;
    virtual void OnPointerUp(Ref<NozzleMover> nozzle) = 0;
    virtual void OnDrag(Ref<NozzleMover> nozzle) = 0;
};

struct NozzleMoverFields {
    struct AnimClips {
        ClipPtr GripForCar;
        ClipPtr GripForMotorbike;
    };

    Ref<ClipPlayer> _clipPlayer;
    Ref<Animator> _animator;
    AnimClips _clips;
    /// The part that moves. Its parent is turned half round, and its height is where a motorcycle's grip is dragged.
    ObjectRef _grip;
    Ref<NozzleTouchArea> _touchArea;
    Ref<NozzleConstraint> _nozzleConstraint;
    Ref<NozzleRayPoint> _rayPoint;
    /// What the approach is measured from; a sibling of the grip.
    ObjectRef _refulingPoint;
};

/// Moves the nozzle: from the pump to the vehicle, under the finger, against the bodywork and into the filler.
class NozzleMover : public Authored<NozzleMoverFields>, public INozzleGripMoveListener {
public:
    using Callback = std::function<void()>;
    using HitCallback = std::function<void(Ref<NozzleMover>)>;

    static constexpr float DragPixelsPerMetre = 1000;

    /// While there is none, touches do nothing.
    Ref<INozzleMoveListener> Listener;
    bool IsMotorcycleRefuling = false;
    /// The grip's local position after the approach.
    Vec3 PlayPoint;

    ObjectRef GripTransform() const { return _grip; }
    ObjectRef RayPoint() const { return _rayPoint->Point(); }

    /// The approach. `onCameraChange` is called when the nozzle has left the pump. Both may be empty.
    void MoveToRefulingPoint(Callback onCameraChange, Callback callback);
    /// A bump towards `point` and back; `hit` is called at the impact.
    void MoveToPoint(Vec3 point, HitCallback hit, Callback callback);
    void InsertToRefuelingPort(Vec3 point, Callback callback);

    void OnPointerDown(const PointerEvent& eventData) override;
    void OnPointerUp(const PointerEvent& eventData) override;
    void OnDrag(const PointerEvent& eventData) override;

private:
    void OnCreate() override;

    Task<> approachAsync(Callback onCameraChange, Callback callback);
    Task<> bumpAsync(Vec3 point, HitCallback hit, Callback callback);
    Task<> insertAsync(Vec3 point, Callback callback);
};

} // namespace Pellbrook::Nozzle
