#pragma once

#include "engine/mesh/model.h"

/// A card terminal that lies on a counter, read from +Z: its screen at the far end, a keypad of three rows of three
/// and a wide Enter key below it, and a swipe rail along its right side. Its origin is on the counter under its middle.
namespace Pellbrook::Content::CardTerminal {

using Engine::Model;
using Engine::Vec2;
using Engine::Vec3;

/// The top face is tilted towards the reader by this many degrees, about the terminal's middle.
inline constexpr float Tilt = 14;
/// On the tilted top face: x across, z towards the reader, y 0 on the face.
inline const Vec3 TopCenter{0, 0.05f, 0};
inline const Vec2 ScreenSize{0.17f, 0.085f};
inline const Vec3 ScreenCenter{-0.012f, 0, -0.085f};
inline const Vec3 KeySize{0.046f, 0.016f, 0.032f};
inline const Vec3 EnterSize{0.154f, 0.016f, 0.032f};
inline constexpr float KeySpacingX = 0.054f;
inline constexpr float KeySpacingZ = 0.04f;
/// The middle key of the top row.
inline const Vec3 FirstKeyRow{-0.012f, KeySize.y / 2, 0.005f};
/// The swipe rail's groove, from its far end to its near end, on the top face.
inline const Vec3 RailFar{0.097f, 0.03f, -0.13f};
inline const Vec3 RailNear{0.097f, 0.03f, 0.13f};
/// Height and length.
inline const Vec2 CardSize{0.054f, 0.086f};

/// The body with its screen frame and rail; keys and card are apart.
Model Body();
Model Key();
/// White, to be tinted by its material.
Model EnterKey();
/// A blue bank card standing on its long edge, its length along x.
Model Card();

} // namespace Pellbrook::Content::CardTerminal
