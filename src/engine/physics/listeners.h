#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace Engine {

class Collider;
class RigidBody;
class SceneObject;

/// A second base of a component. It hears, at physics steps, when a collider of its object (or of the rigid body on its
/// object) overlaps another and one of the two is a trigger. Neither needs a rigid body; colliders of one object or of
/// one rigid body never meet.
class TriggerListener {
public:
    TriggerListener();
    TriggerListener(const TriggerListener&) = delete;
    TriggerListener& operator=(const TriggerListener&) = delete;
    virtual ~TriggerListener();

    virtual void OnOverlapBegin(Ref<Collider> other) = 0;

    /// Also when `other` is switched off; not when it is gone.
    virtual void OnOverlapEnd(Ref<Collider> /*other*/) {}
};

struct Impact {
    Ref<SceneObject> Object; ///< The other side's: that of its rigid body if it has one, else that of its collider.
    Ref<RigidBody> Body;     ///< May be empty.
    Vec3 Point;
};

/// A second base of a component. It hears when the rigid body on its object hits something, or a moving body hits a
/// collider on its object.
class ImpactListener {
public:
    virtual ~ImpactListener() = default;

    virtual void OnImpact(const Impact& impact) = 0;
};

} // namespace Engine
