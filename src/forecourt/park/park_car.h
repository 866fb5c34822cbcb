#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class ParticleSystem;
class Polyline;
} // namespace Engine

namespace Pellbrook {
class CustomerCar;
}

namespace Pellbrook::Park {

class ParkCarBody;
class ParkGameController;

struct ParkCarFields {
    /// The car model with its hidden customer: this is what drives.
    Ref<CustomerCar> _customerCar;
    ObjectRef _startObj;
    ObjectRef _parkObj;
    /// Holds the particle system that plays when the car has parked.
    ObjectRef _parkEfx;
    /// Plays when the car gets its colour.
    Ref<ParticleSystem> _startEfx;
    Ref<ParkCarBody> _carBody;
    /// The drawn route, lying flat on the ground in its own XY plane.
    Ref<Polyline> _polyline;
};

/// One car of a parking stage: its start mark, its spot, and the route that the player draws for it.
class ParkCar : public Authored<ParkCarFields> {
public:
    /// The finger may start a route this far from the start mark.
    static constexpr float StartReach = 5;
    /// Route points are at least this far apart...
    static constexpr float LeastStep = 0.25f;
    /// ... and a finger that jumps further than this from the last one adds nothing.
    static constexpr float LongestStep = 5;
    /// Within this of its spot a route snaps onto the spot and ends.
    static constexpr float SnapReach = 3;
    static constexpr float RouteThickness = 1.5f;
    static constexpr float CrashSeconds = 3;
    static constexpr float ParkEffectSeconds = 1;
    static constexpr float ParkEffectStartScale = 0.1f;
    static constexpr float ParkEffectEndScale = 3;
    /// A car turns at once when its heading changes by more than this; by half the angle a frame otherwise.
    static constexpr float SharpTurnDegrees = 90;

    Vec3 StartPos() const { return _startPos; }
    Vec3 ParkPos() const { return _parkPos; }
    const std::vector<Vec3>& MovePath() const { return _movePath; }
    bool IsRouteFinished() const { return _parkF; }
    bool IsCrashed() const { return _crashF; }
    ObjectRef CarModel() const;

    /// The car stands on its spot and its parking effect has finished.
    bool Parking = false;
    /// The level has ended: the car no longer updates.
    bool EndF = false;
    /// The finger is held while this car is the one being drawn for.
    bool FingerDown = false;
    /// The finger's point on the ground.
    Vec3 WorldFingerPos{0};
    Ref<ParkGameController> PGC;

    void SetColor(Color color);
    void SetStartParkTrans(ObjectRef start, ObjectRef park);
    /// The finger has come down and picked this car.
    void OnFingerDown();
    /// Places the car `length` along its route.
    void DoMovePath(float length);
    void Crash();
    void Clear();
    /// Back to the start, unhurt, with its route kept.
    void Restore();
    void ReTry();
    /// The customer's smile over the car; `callback` runs when it has played.
    void Emotion(std::function<void()> callback);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void extendRoute();
    void redrawRoute();
    void arrive();

    Vec3 _startPos{0};
    Vec3 _parkPos{0};
    Ref<ParticleSystem> _parkPS;
    std::optional<Tween> _parkEfxTweener;
    std::vector<Vec3> _movePath;
    /// The drawn band no longer shows `_movePath`.
    bool _isRouteStale = false;
    bool _parkF = false;
    bool _crashF = false;
    float _crashAutoRestore = -100;
};

} // namespace Pellbrook::Park
