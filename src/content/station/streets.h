#pragma once

#include "engine/math/geometry.h"

/// The streets round the station. Both run along Z; areas are given as (x, z).
namespace Pellbrook::Content::Layout {

struct Street {
    float CenterX = 0;
    float Width = 0;

    constexpr float LeastX() const { return CenterX - Width / 2; }
    constexpr float GreatestX() const { return CenterX + Width / 2; }
};

inline constexpr Street MainRoad{9.8f, 6.4f};
inline constexpr Street BackStreet{-29.6f, 5.4f};
inline constexpr float PavementWidth = 2;
inline constexpr float CrossingZ = 4.6f;

/// The station's asphalt.
inline const Engine::Rect Lot{{-23.4f, -28.5f}, {MainRoad.LeastX(), 13}};

/// The middle of two parking bays.
inline const Engine::Vec3 CarPark{1.6f, 0, -26.1f};

/// The gaps in the main road's pavement, from z to z.
inline const Engine::Vec2 Entrance{-23, -12.5f};
inline const Engine::Vec2 Exit{8, 16.5f};

} // namespace Pellbrook::Content::Layout
