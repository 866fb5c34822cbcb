/*
 * Holds named colour constants, grouped by use, and two functions that derive shades from a
 * colour. All of it is constexpr, so shades can be worked out at compile time, and the constants
 * are inline, so that many sources can include them and share one definition. Darkening mixes
 * towards the ink defined here, and therefore has to follow it.
 */
#pragma once

#include "engine/math/color.h"

/// The colours of the town. There is no black and no neutral grey: every dark and every metal leans to blue.
namespace Pellbrook::Content::Palette {

using Engine::Color;

// The station's brand.
inline constexpr Color Red = Color::Hex(0xF0483E);
inline constexpr Color Yellow = Color::Hex(0xFFC533);
inline constexpr Color Teal = Color::Hex(0x19B5B0);
inline constexpr Color Cream = Color::Hex(0xFFF5E2);
inline constexpr Color White = Color::Hex(0xFAFAF7);
inline constexpr Color Amber = Color::Hex(0xFFC028);

// Paint and clothes.
inline constexpr Color Blue = Color::Hex(0x3A9BF0);
inline constexpr Color Green = Color::Hex(0x4CC759);
inline constexpr Color Orange = Color::Hex(0xFF8A2B);
inline constexpr Color Pink = Color::Hex(0xFF86AC);
inline constexpr Color Purple = Color::Hex(0x8F6BE8);
inline constexpr Color Navy = Color::Hex(0x34477F);
inline constexpr Color Brown = Color::Hex(0x8A5A3C);
// Cooler and slightly darker than White: blue is the strongest channel here and the weakest one
// there.
inline constexpr Color VehicleWhite = Color::Hex(0xE9EDF5);

// Fuel grades.
inline constexpr Color Regular = Color::Hex(0x4CC759);
inline constexpr Color Premium = Color::Hex(0xFFB21E);
// Diesel equals Blue, and Regular equals Green, but each value is written out again, so changing a
// paint colour leaves the fuel grades as they are.
inline constexpr Color Diesel = Color::Hex(0x3A9BF0);

// What stands in for black and grey.
inline constexpr Color Ink = Color::Hex(0x2B2D4A);
inline constexpr Color Tyre = Color::Hex(0x363A4E);
inline constexpr Color Slate = Color::Hex(0x596285);
inline constexpr Color Steel = Color::Hex(0xA9B5CF);
inline constexpr Color Chrome = Color::Hex(0xD5DDEC);
// Darker than Ink in every channel.
inline constexpr Color Shadow = Color::Hex(0x1C2148);

// Materials.
inline constexpr Color Wood = Color::Hex(0xC98A52);
inline constexpr Color Gold = Color::Hex(0xFFCB45);
inline constexpr Color Mud = Color::Hex(0x8B6542);
inline constexpr Color Glass = Color::Hex(0xA8D8FF);
// Deeper than Glass in every channel.
inline constexpr Color DistantGlass = Color::Hex(0x6DB8EA);
inline constexpr Color Lamp = Color::Hex(0xFFF3B8);

// Ground.
inline constexpr Color Road = Color::Hex(0x646E96);
inline constexpr Color Lot = Color::Hex(0xA3AED0);
inline constexpr Color TileLight = Color::Hex(0xFBE9CC);
// Only a little below TileLight, by 6, 12 and 20 steps in red, green and blue, which keeps a
// chequered floor quiet.
inline constexpr Color TileDark = Color::Hex(0xF5DDB8);
inline constexpr Color Pavement = Color::Hex(0xF0DDC2);
inline constexpr Color Kerb = Color::Hex(0xFBF4E8);
inline constexpr Color RoadDash = Color::Hex(0xFFE9A8);
inline constexpr Color Grass = Color::Hex(0x8FD65E);

// Plants.
inline constexpr Color LeafLight = Color::Hex(0x7CD24E);
inline constexpr Color LeafDark = Color::Hex(0x58BE4E);
inline constexpr Color Pine = Color::Hex(0x35B072);
inline constexpr Color Blossom = Color::Hex(0xFFA9C6);

// The town.
inline constexpr Color WallPeach = Color::Hex(0xFFC49A);
inline constexpr Color WallLemon = Color::Hex(0xFFE590);
inline constexpr Color WallSky = Color::Hex(0xA8DCF8);
inline constexpr Color WallRose = Color::Hex(0xFFBCC8);
inline constexpr Color WallMint = Color::Hex(0xBDE8A8);
inline constexpr Color RoofRed = Color::Hex(0xE8604A);
inline constexpr Color RoofBlue = Color::Hex(0x4C8FDB);
inline constexpr Color RoofOrange = Color::Hex(0xF08A3C);
inline constexpr Color RoofViolet = Color::Hex(0x7C6AD0);

// Air. The horizon is also the fog out of doors.
inline constexpr Color Sky = Color::Hex(0x4FB4F7);
inline constexpr Color Horizon = Color::Hex(0xD6F1FF);
inline constexpr Color IndoorHaze = Color::Hex(0xFFF3E0);

// People.
inline constexpr Color SkinFair = Color::Hex(0xFFD6B8);
inline constexpr Color SkinWarm = Color::Hex(0xF5BC90);
inline constexpr Color SkinTan = Color::Hex(0xD4935F);
inline constexpr Color SkinDeep = Color::Hex(0xA66C48);
inline constexpr Color HairDark = Color::Hex(0x3B2A26);

/// The colour mixed with ink, which keeps it from going muddy.
constexpr Color Darker(Color color, float amount) {
    // Ink takes on the colour's own alpha first, so the difference in alpha is zero and
    // transparency survives the mix. An amount of 0 returns the colour and 1 returns ink; a
    // channel of 0.8 going towards 0.2 by 0.25 comes to 0.65. The amount is not clamped.
    return color + (Ink.WithAlpha(color.a) - color) * amount;
}

// Works as `Darker` does, but towards the engine's White, not the slightly warm White of this
// palette. Alpha is kept here too.
constexpr Color Lighter(Color color, float amount) {
    return color + (Engine::Colors::White.WithAlpha(color.a) - color) * amount;
}

} // namespace Pellbrook::Content::Palette
