#pragma once

#include "core/game.h"

namespace Engine {
class BoxCollider;
class Camera;
class CameraBrain;
} // namespace Engine

namespace Pellbrook::Day {

struct DayCameraFields {
    Ref<Camera> _camera;
    ObjectRef _followTarget;
    Ref<BoxCollider> _boxRangeCollider; ///< Its world bounds limit where the follow target may go.
    Ref<CameraBrain> _brain;
    ObjectRef _vcamHome;
    ObjectRef _vcamHomeForCustomer;
    ObjectRef _vcamUpgrade;
    ObjectRef _vcamVisitor;
    ObjectRef _vcamSignboard;
    float Sensitivity = 7; ///< Metres of pan for a drag across the whole screen.
};

/// The camera rig of the views between the levels. Each move ends when its blend has.
class DayCamera : public Authored<DayCameraFields> {
public:
    bool CanDrag = true;
    bool IsCustomerOnly = false; ///< The day's visitor came on foot.

    /// Takes back all panning.
    void Reset();

    Ref<Camera> GetCamera() const { return _camera; }

    /// Switches dragging on at its end, unless another move has overtaken it.
    Task<> TransitToUpgradeAsync();
    Task<> TransitToHomeAsync();
    Task<> TransitToVisitorAsync();

    /// Cuts to the signboard and glides from there to the normal home view.
    Task<> TransitToHomeAsyncForSignboard();

    /// Pans the upgrade view as near to a point of the world as its range allows.
    void LookTarget(Vec3 targetPos);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Task<> transitAsync(ObjectRef vcam);
    void readPointer();

    Bounds _range;
    int _moveCount = 0; ///< Lets a move or a pan tell that a later move has begun.
    bool _isDragging = false;
    Vec2 _mouse;
    Vec2 _speed; ///< Pixels a frame.
};

} // namespace Pellbrook::Day
