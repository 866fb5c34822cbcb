#pragma once

#include "engine/scene/ref.h"

namespace Engine {

class SceneObject;

/// A behaviour on a scene object. A failure in one of its callbacks ends that call and is logged.
class Component : public Owner {
public:
    /// The scene object that carries it. Not yet known in the constructor.
    const Ref<SceneObject>& Object() const { return _object; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);

    /// Enabled, on an object that is active in the hierarchy: the time between `OnEnable` and `OnDisable`.
    bool IsLive() const { return _isLive; }

    /// Removes this component, and not its object, at the end of the frame.
    void Destroy();

protected:
    /// Inside instantiation, once the whole template is built and wired, children before their parents; on an object
    /// that starts inactive, at its first activation.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// At the start of the frame after it first became live, before its first update.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// At the end of the frame, if it was created. All handles still hold; its tasks end right afterwards.
    virtual void OnDestroy() {}

    /// Takes over the authored fields of the component of which this is the copy.
    virtual void CopyFieldsFrom(const Component& /*original*/) {}

    /// Leaves it out of the per-frame updates from now on, for one that has nothing left to do in them. A copy of it
    /// is updated again.
    void StopUpdates() { _wantedTicks &= ~UpdateTick; }

private:
    friend class Scene;
    friend class SceneObject;
    friend class HierarchyCopy;

    enum Tick : std::uint8_t { FixedStepTick = 1, UpdateTick = 2, LateUpdateTick = 4, AllTicks = 7 };

    // A tick that is not overridden takes itself off the list at its first call.
    virtual void OnFixedStep() { _wantedTicks &= ~FixedStepTick; }
    virtual void OnUpdate() { _wantedTicks &= ~UpdateTick; }
    virtual void OnLateUpdate() { _wantedTicks &= ~LateUpdateTick; }

    void create();
    void refreshLiveness();

    Ref<SceneObject> _object;
    std::unique_ptr<Component> (*_makeBlank)() = nullptr;
    std::uint8_t _wantedTicks = AllTicks;
    std::uint8_t _listedTicks = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _hadFirstFrame = false;
    bool _isLeaving = false;
};

/// The base of a component whose template sets fields: `class Hood : public Authored<HoodFields>`.
///
/// `FieldsType` is an aggregate, so a template names what it sets. A copy of the object copies these fields and nothing
/// else, and handles in them that point into the original point into the copy.
template <class FieldsType, class Base = Component>
class Authored : public Base, public FieldsType {
public:
    using Fields = FieldsType;

protected:
    void CopyFieldsFrom(const Component& original) override {
        Base::CopyFieldsFrom(original);
        static_cast<FieldsType&>(*this) = static_cast<const Authored&>(original);
    }
};

} // namespace Engine
