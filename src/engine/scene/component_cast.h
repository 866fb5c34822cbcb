#pragma once

#include "engine/scene/component.h"

#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// The component as a `T` (a component class or an interface), or null; the same as a `dynamic_cast`. That cast walks
/// the class tree, comparing the classes' names, every time, and the scene asks the same few casts of the same few
/// classes all the time: so where the `T` lies within each class of component is found once and remembered.
template <class T>
T* ComponentAs(Component* component) {
    if (!component) {
        return nullptr;
    }
    constexpr std::ptrdiff_t NotA = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const auto [known, isNew] = offsets.try_emplace(&typeid(*component), NotA);
    if (isNew) {
        if (T* cast = dynamic_cast<T*>(component)) {
            known->second = reinterpret_cast<std::byte*>(cast) - reinterpret_cast<std::byte*>(component);
        }
    }
    return known->second == NotA ? nullptr
                                 : reinterpret_cast<T*>(reinterpret_cast<std::byte*>(component) + known->second);
}

} // namespace Engine
