#pragma once

#include "core/game.h"

namespace Pellbrook {

/// Shortcuts from a component to the object that carries it.
namespace ComponentExtensions {

template <class T>
Ref<T> AddComponent(Ref<Component> self) {
    return self->Object()->Add<T>();
}

/// A class of component as a value, for a choice that is made at run time.
using ComponentType = Ref<Component> (*)(Ref<Component> beside);

template <class T>
inline constexpr ComponentType TypeOf = [](Ref<Component> beside) -> Ref<Component> { return AddComponent<T>(beside); };

inline Ref<Component> AddComponent(Ref<Component> self, ComponentType componentType) {
    return componentType(self);
}

template <class T>
Ref<T> GetOrAddComponent(Ref<Component> self) {
    const Ref<T> found = self->Object()->Get<T>();
    return found ? found : AddComponent<T>(self);
}

/// The component, and not its object, goes at the end of the frame.
inline void Destroy(Ref<Component> self) {
    self->Destroy();
}

} // namespace ComponentExtensions

namespace GameObjectExtensions {

inline void Destroy(ObjectRef self) {
    self->Destroy();
}

} // namespace GameObjectExtensions

/// A component that does nothing: touches reach the game through `Pointer` and the pointer events.
class TouchDirector : public Component {};

} // namespace Pellbrook
