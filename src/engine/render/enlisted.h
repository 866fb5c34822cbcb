#pragma once

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

/// A component that is in `Roster<T>` while it is live. `T` derives from it.
template <class T>
class Enlisted : public Component {
protected:
    void OnEnable() override { Roster<T>::Join(static_cast<T*>(this)); }
    void OnDisable() override { Roster<T>::Leave(static_cast<T*>(this)); }
};

/// The live `T` that was enabled last; empty when there is none.
template <class T>
Ref<T> EnabledLast() {
    const std::vector<Ref<T>>& members = Roster<T>::Members();
    return members.empty() ? Ref<T>() : members.back();
}

} // namespace Engine
