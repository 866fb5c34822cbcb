#pragma once

#include "engine/math/vector.h"

namespace Pellbrook::ChangeTire::Inner {

/// Where the customer's delight shows, on the emote's canvas, and how fast it plays.
inline constexpr Engine::Vec3 TakeOffEmotePlace{-125, 475, 0};
inline constexpr Engine::Vec3 PutOnEmotePlace{0, 550, 0};
inline constexpr float EmoteSpeed = 1.2f;

} // namespace Pellbrook::ChangeTire::Inner
