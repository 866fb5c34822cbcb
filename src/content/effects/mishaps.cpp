/*
 * Builds the effects for smoke, sparks, knocks and dust. Smoke loops without end, while the rest
 * are short bursts that run out by themselves. Styles are listed from back to front when they go
 * to `Assemble`, and `flare` is shared by `Sparks` and `Bump`, at a size that each chooses.
 */
#include "content/effects/effect_kit.h"
#include "content/palette.h"
#include "core/game.h"

namespace Pellbrook::Content::Effects {
namespace {

constexpr Color SparkColor = Color::Hex(0xFFE14D);
constexpr Color EmberTint = Color::Hex(0xFFC080);
constexpr Color DustColor = Color::Hex(0xF3E3C8);

// Between 13 * 1.2 and 13 * 1.7, or about 16 to 22, puffs are in the air at once. The three greys
// keep them apart; a tint puts one colour in place of all three.
ParticleStyle smokePuffs() {
    return {.Picture = PictureOf(Shape::Puff),
            .Rate = 13,
            .Loops = true,
            .Area = {0.2f, 0, 0.2f},
            .Spread = 16,
            .Speed = {0.8f, 1.2f},
            .Life = {1.2f, 1.7f},
            .Size = {0.45f, 0.7f},
            .Angle = {-35, 35},
            .Spin = {-25, 25},
            .Colors = {Palette::Slate, Color::Hex(0x7781A6), Color::Hex(0x8E98BA)},
            .Gravity = {0, 0.5f, 0},
            .Drag = 0.6f,
            .Sway = 0.12f,
            .SizeOverLife = GrowsFrom(0.15f),
            .AlphaOverLife = FadesFrom(0.45f, 0.92f)};
}

// A single flash that peaks at 30% of its life, about 0.07 s in, and is gone at 0.22 s, before the
// particles around it.
ParticleStyle flare(float size) {
    return {.Picture = PictureOf(Shape::Sparkle),
            .Burst = 1,
            .Life = 0.22f,
            .Size = size,
            .Angle = {0, 90},
            .Colors = {Palette::Lamp},
            .SizeOverLife = Twinkles()};
}

// The burst and the rate together give about 16 + 60 * 0.25 = 31 sparks. A caller's tint replaces
// the three starting colours, but `EmberTint` still applies towards the end.
ParticleStyle sparkStreaks() {
    return {.Picture = PictureOf(Shape::Dot),
            .Facing = ParticleFacing::Stretched,
            .Stretch = 0.05f,
            .Burst = 16,
            .Rate = 60,
            .Duration = 0.25f,
            .Spread = 110,
            .Speed = {2, 4.2f},
            .Life = {0.25f, 0.55f},
            .Size = {0.045f, 0.075f},
            .Colors = {SparkColor, Colors::White, Palette::Yellow},
            .Gravity = {0, -6, 0},
            .Drag = 2,
            .SizeOverLife = FadesFrom(0.5f),
            .EndTint = EmberTint};
}

// Grows from 0.3 m to 1.5 m, keeping its full opacity only for the first 0.09 s.
ParticleStyle shockRing() {
    return {.Picture = PictureOf(Shape::Ring),
            .Burst = 1,
            .Life = 0.3f,
            .Size = 1.5f,
            .SizeOverLife = GrowsFrom(0.2f),
            .AlphaOverLife = FadesFrom(0.3f)};
}

// Strong drag checks the puffs soon after they burst out, and the upward gravity then lifts them a
// little.
ParticleStyle bumpPuffs() {
    return {.Picture = PictureOf(Shape::Puff),
            .Burst = 8,
            .Radius = 0.15f,
            .Speed = {1.4f, 2.4f},
            .Life = {0.45f, 0.7f},
            .Size = {0.35f, 0.55f},
            .Angle = {-35, 35},
            .Gravity = {0, 0.8f, 0},
            .Drag = 4.5f,
            .SizeOverLife = Twinkles()};
}

ParticleStyle bumpStars() {
    return {.Picture = PictureOf(Shape::Star),
            .Burst = 6,
            .Spread = 85,
            .Speed = {2.8f, 4},
            .Life = {0.55f, 0.75f},
            .Size = {0.22f, 0.32f},
            .Spin = {-360, 360},
            .Gravity = {0, -4, 0},
            .Drag = 3,
            .SizeOverLife = PopsUp()};
}

// Fanning a sideways direction about the vertical axis is what lays the dust out as a flat ring.
// With `IsOnScreen`, `Assemble` puts the forward axis in place of this one, so the ring then faces
// along the depth instead.
ParticleStyle dustRing() {
    return {.Picture = PictureOf(Shape::Puff),
            .Burst = 16,
            .Center = {0, 0.2f, 0},
            .Direction = Axis::Right,
            .FanAxis = Axis::Up,
            .Radius = 0.25f,
            .Speed = {2, 3.2f},
            .Life = {0.55f, 0.85f},
            .Size = {0.35f, 0.55f},
            .Angle = {-35, 35},
            .Spin = {-40, 40},
            .Colors = {DustColor, Palette::Cream},
            .Gravity = {0, 1.8f, 0},
            .Drag = 4.5f,
            .SizeOverLife = Twinkles(),
            .AlphaOverLife = FadesFrom(0.6f, 0.95f)};
}

} // namespace

Effect Smoke(Builder object, const Options& options) {
    return Assemble(object, options, {smokePuffs()});
}

Effect Sparks(Builder object, const Options& options) {
    return Assemble(object, options, {sparkStreaks(), flare(0.8f)});
}

// Flash and stars lie in front of the puffs, and the ring behind them all. No style here has a
// rate, so a knock is 1 + 8 + 6 + 1 = 16 particles, the last gone after 0.75 s.
Effect Bump(Builder object, const Options& options) {
    return Assemble(object, options, {shockRing(), bumpPuffs(), bumpStars(), flare(1.1f)});
}

Effect DustPuff(Builder object, const Options& options) {
    return Assemble(object, options, {dustRing()});
}

} // namespace Pellbrook::Content::Effects
