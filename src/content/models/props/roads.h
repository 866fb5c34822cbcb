#pragma once

#include "content/models/props/scenery.h"
#include "content/palette.h"

// Ground pieces, for `Scenery::Ground`. Areas are given as (x, z).

namespace Pellbrook::Content::Props {

/// The heights at which flat layers lie, far enough apart not to flicker. Wheels and feet stand at 0.
namespace GroundLevel {
inline constexpr float Grass = -0.06f;
inline constexpr float Meadow = -0.045f;
inline constexpr float Asphalt = -0.024f;
inline constexpr float Paint = -0.012f;
inline constexpr float Tiles = 0;
inline constexpr float Pavement = 0.13f;
} // namespace GroundLevel

/// A flat patch of colour.
Model Surface(const Rect& area, float height, Color color, float cornerRadius = 0);

/// A two-lane road along Z with its markings. The centre line leaves out the stretch `gap`, from z to z.
Model Road(float length, float width, Vec2 gap = Vec2(0));

/// Stripes across a road that runs along Z.
Model ZebraCrossing(float roadWidth);

/// A raised, flagged footway along Z.
Model Pavement(float length, float width = 1.9f);

/// A row of kerb stones along Z.
Model Kerb(float length);

struct TileColors {
    Color Light = Palette::TileLight;
    Color Dark = Palette::TileDark;
    Color Grout = Color::Hex(0xFFFBF0);
};

/// A chequer of two-tone tiles.
Model TiledFloor(int columns, int rows, float tileSize, const TileColors& colors = {});

/// A raised lawn inside a kerb; its top is at `GroundLevel::Pavement`.
Model Lawn(Vec2 size);

/// An arrow painted on the asphalt, pointing along +Z.
Model RoadArrow();

/// The lines of `count` bays side by side along X, each open to +Z.
Model ParkingBays(int count, Vec2 baySize);

} // namespace Pellbrook::Content::Props
