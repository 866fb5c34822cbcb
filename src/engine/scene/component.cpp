/*
 * Works out whether a component is live from its flags and its object's activity, and calls the
 * enable and disable hooks only when that result changes.
 */
#include "engine/scene/component.h"

#include "engine/runtime/application.h"
#include "engine/scene/owner_scope.h"
#include "engine/scene/scene.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    refreshLiveness();
}

void Component::Destroy() {
    Service<Scene>()._doomedComponents.emplace_back(this);
}

void Component::create() {
    if (!std::exchange(_isCreated, true)) {
        CallFor(this, [this] { OnCreate(); });
    }
}

void Component::refreshLiveness() {
    const bool isLive = _isCreated && _isEnabled && !_isLeaving && _object->IsActiveInHierarchy();
    // The new state is stored before any callback runs, so an `OnEnable` that disables its own
    // component leads to one nested `OnDisable`, not a repeat.
    if (std::exchange(_isLive, isLive) == isLive) {
        return;
    }
    if (isLive) {
        Service<Scene>().schedule(*this);
        CallFor(this, [this] { OnEnable(); });
    } else {
        CallFor(this, [this] { OnDisable(); });
    }
}

} // namespace Engine
