#pragma once

#include "core/level/level_controller_base.h"
#include "core/level/visitor_data.h"

namespace Engine {
class CameraBrain;
class SmoothPath;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::Visitor {

class VisitorCar;

struct VisitorGameControllerFields {
    Ref<Camera> _camera;
    Ref<VisitorCar> _visitorCar;
    Ref<SmoothPath> _pathComing;
    Ref<SmoothPath> _pathComingShort; ///< For a customer on foot, and for a car that follows a VIP.
    Ref<SmoothPath> _pathExiting;
    Ref<CameraBrain> _cameraBrain;
    Ref<VirtualCamera> _virtualCamera1;
    Ref<VirtualCamera> _virtualCamera2;
    float _pathComingDuration = 2;
};

/// A customer's arrival, in steps that the caller puts in order. Started as a level, it plays them by itself.
class VisitorGameController : public Authored<VisitorGameControllerFields, LevelControllerBase> {
public:
    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnAwake() override;
    void OnStart() override;

    Task<> PlayComing(float duration);
    Task<> PlayComingShort(float duration);
    Task<> PlayWalk(float duration);
    Task<> PlayExiting(float duration);

    /// Blends to its own second shot.
    Task<> PlayTransition();

    /// The greeting from a vehicle, and the talk on foot. Each ends by showing the customer's wish.
    Task<> PlayHello();
    Task<> PlayTalk();

    /// Hands the customer and the vehicle on to the day's levels, if the record says so.
    void RegisterGlobalObjectIfNeed();

    /// Leaves the arrival to another rig.
    void DisableCamera();

private:
    Task<> arriveAsync();

    std::shared_ptr<const VisitorData> _visitorData;
    bool _isCompleted = false;
};

} // namespace Pellbrook::Visitor
