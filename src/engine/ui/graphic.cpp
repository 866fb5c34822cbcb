/*
 * Hides a graphic when disabled or when its combined alpha is negligible.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas_walk.h"

namespace Engine {

bool Graphic::IsSeen(const InheritedLook& look) const {
    constexpr float Faintest = 1.0f / 255;
    return IsEnabled() && _tint.a * look.Tint.a >= Faintest;
}

} // namespace Engine
