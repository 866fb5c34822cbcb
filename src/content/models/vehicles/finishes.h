#pragma once

#include "content/palette.h"
#include "core/game.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Vehicles {

/// What vehicles are made of.
namespace Finishes {

constexpr Finish Paint(Color color, float shade = 0.3f) {
    return {.Tint = color, .Gloss = 0.85f, .SelfLight = 0.1f, .Shade = shade};
}

/// Stripes and emblems: paint with no gradient of its own.
constexpr Finish Livery(Color color) {
    return {.Tint = color, .Gloss = 0.6f, .SelfLight = 0.05f, .Shade = 0};
}

constexpr Finish Lens(Color color, float selfLight = 0.5f) {
    return {.Tint = color, .Gloss = 1, .SelfLight = selfLight, .Shade = 0.3f};
}

/// The roof shades the cabin, so what is inside brings some light of its own.
constexpr Finish Upholstery(Color color) {
    return {.Tint = color, .Gloss = 0.15f, .SelfLight = 0.35f, .Shade = 0.25f};
}

inline constexpr Finish Chrome{.Tint = Palette::Chrome, .Gloss = 0.95f, .SelfLight = 0.08f, .Shade = 0.35f};
inline constexpr Finish Plastic{.Tint = Color::Hex(0x4A5070), .Gloss = 0.3f};
inline constexpr Finish Rubber{.Tint = Palette::Tyre, .Gloss = 0.18f, .Shade = 0};
inline constexpr Finish Recess{.Tint = Palette::Ink, .Gloss = 0, .Shade = 0};
inline constexpr Finish Headlamp = Lens(Palette::Lamp, 0.8f);
inline constexpr Finish TailLamp = Lens(Color::Hex(0xFF3B3B));
inline constexpr Finish Indicator = Lens(Palette::Orange);
inline constexpr Finish BlueBeacon = Lens(Color::Hex(0x2F7BFF));

} // namespace Finishes

} // namespace Pellbrook::Content::Vehicles
