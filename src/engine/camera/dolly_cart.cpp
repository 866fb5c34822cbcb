/*
 * Advances a distance by speed and frame time, and has the path place the object at the matching
 * share.
 */
#include "engine/camera/dolly_cart.h"

#include "engine/math/scalar.h"
#include "engine/runtime/time.h"

namespace Engine {

void DollyCart::OnUpdate() {
    if (!_path) {
        return;
    }
    _distance = std::clamp(_distance + _speed * Time::Delta(), 0.0f, _path->Length());
    _path->Place(Object(), InverseLerp(0, _path->Length(), _distance));
}

} // namespace Engine
