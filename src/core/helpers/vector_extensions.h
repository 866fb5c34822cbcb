#pragma once

#include "core/game.h"

// Copies of a vector or a colour with one component changed: to a value, or by a function of that component.

namespace Pellbrook {
namespace ComponentChange {

template <class Number, class Change>
void Apply(Number& component, Change change) {
    if constexpr (std::is_invocable_v<Change&, Number>) {
        component = static_cast<Number>(change(component));
    } else {
        component = static_cast<Number>(change);
    }
}

} // namespace ComponentChange

namespace VectorExtensions {

template <class Vector>
Vector X(Vector v, auto change) {
    ComponentChange::Apply(v.x, change);
    return v;
}

template <class Vector>
Vector Y(Vector v, auto change) {
    ComponentChange::Apply(v.y, change);
    return v;
}

template <class Vector>
Vector Z(Vector v, auto change) {
    ComponentChange::Apply(v.z, change);
    return v;
}

} // namespace VectorExtensions

namespace ColorExtensions {

Color R(Color color, auto change) {
    ComponentChange::Apply(color.r, change);
    return color;
}

Color G(Color color, auto change) {
    ComponentChange::Apply(color.g, change);
    return color;
}

Color B(Color color, auto change) {
    ComponentChange::Apply(color.b, change);
    return color;
}

Color A(Color color, auto change) {
    ComponentChange::Apply(color.a, change);
    return color;
}

} // namespace ColorExtensions
} // namespace Pellbrook
