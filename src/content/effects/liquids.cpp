/*
 * Builds the water and soap effects. Each private function describes one kind of particle, and the
 * public ones hand one or two of these to `Assemble`, which applies the caller's options. Where
 * there are two, the order matters, since the first is drawn at the back.
 */
#include "content/effects/effect_kit.h"
#include "content/palette.h"
#include "core/game.h"

namespace Pellbrook::Content::Effects {
namespace {

constexpr Color PaleWater = Color::Hex(0xD8F3FF);
// `stream` takes the first of these as its single colour, so the list must not be empty, and
// reordering it recolours the pour.
const std::vector<Color> WaterColors{Color::Hex(0x8EDBFF), PaleWater, Color::Hex(0x5CC2FF)};

ParticleStyle suds() {
    return {.Picture = PictureOf(Shape::Puff),
            .Rate = 34,
            .Loops = true,
            .Area = {1, 0.1f, 0.2f},
            .Speed = {0.2f, 0.8f},
            .Life = {0.6f, 1},
            .Size = {0.18f, 0.36f},
            .Angle = {-35, 35},
            .Colors = {Colors::White, PaleWater, Colors::White},
            .Gravity = {0, -0.8f, 0},
            .Drag = 2,
            .SizeOverLife = PopsUp()};
}

// Over the same strip as the suds, but with gravity turned upwards, so bubbles climb away while
// the suds sink.
ParticleStyle bubbles() {
    return {.Picture = PictureOf(Shape::Bubble),
            .Rate = 16,
            .Loops = true,
            .Area = {1, 0.1f, 0.2f},
            .Spread = 80,
            .Speed = {0.5f, 1.3f},
            .Life = {0.9f, 1.6f},
            .Size = {0.08f, 0.22f},
            .Colors = {Colors::White, PaleWater},
            .Gravity = {0, 0.6f, 0},
            .Drag = 1.5f,
            .Sway = 0.15f,
            .SizeOverLife = {{0, 0}, {0.15f, 1}, {0.93f, 1}, {1, 1.4f}},
            .AlphaOverLife = FadesFrom(0.93f)};
}

// At 4.2 to 5 m/s for 0.4 to 0.5 s, a drop flies between 1.7 and 2.5 m, which gives the jet its
// reach of about 2 m; change speed and life together. This is the only style here that sets an
// `Impact`, so the jet's bounces come from the drops and not from the mist.
ParticleStyle jetDrops() {
    return {.Picture = PictureOf(Shape::Droplet),
            .Facing = ParticleFacing::Stretched,
            .Stretch = 0.022f,
            .Rate = 200,
            .Loops = true,
            .Direction = Axis::Forward,
            .Spread = 3.5f,
            .Speed = {4.2f, 5},
            .Life = {0.4f, 0.5f},
            .Size = {0.028f, 0.055f},
            .Colors = WaterColors,
            .Gravity = {0, -2, 0},
            .SizeOverLife = {{0, 0.5f}, {0.3f, 1}, {0.8f, 1}, {1, 0}},
            .AlphaOverLife = {{0, 0.85f}},
            .Impact = ParticleImpact::Bounces};
}

// Even without its drag, mist covers at most 4 * 0.35 = 1.4 m, so it veils the start of the jet
// and leaves the far end to the drops. It starts at less than half opacity.
ParticleStyle jetMist() {
    return {.Picture = PictureOf(Shape::Glow),
            .Rate = 30,
            .Loops = true,
            .Direction = Axis::Forward,
            .Spread = 6,
            .Speed = {3, 4},
            .Life = 0.35f,
            .Size = {0.15f, 0.25f},
            .Colors = {PaleWater},
            .Drag = 2,
            .SizeOverLife = GrowsFrom(0.1f),
            .AlphaOverLife = FadesFrom(0.3f, 0.45f)};
}

// The burst gives 14 drops at once and the rate about 70 * 0.3 = 21 more, some 35 in all. They
// vanish by shrinking over the last 40% of their lives, not by fading.
ParticleStyle splashDrops() {
    return {.Picture = PictureOf(Shape::Droplet),
            .Facing = ParticleFacing::Stretched,
            .Stretch = 0.03f,
            .Burst = 14,
            .Rate = 70,
            .Duration = 0.3f,
            .Spread = 42,
            .Speed = {1.8f, 3.8f},
            .Life = {0.45f, 0.75f},
            .Size = {0.06f, 0.14f},
            .Colors = WaterColors,
            .Gravity = {0, -8, 0},
            .SizeOverLife = FadesFrom(0.6f)};
}

// The fall is 1.5 * 0.36 + 7 * 0.36² / 2, or about 1 m. By then a dot moves at about 4 m/s, so at
// 90 a second the dots lie some 4.5 cm apart, still closer than their shrunken width of at least
// 6.3 cm. A lower rate or a stronger gravity can open gaps in the stream.
ParticleStyle stream() {
    return {.Picture = PictureOf(Shape::Dot),
            .Facing = ParticleFacing::Stretched,
            .Stretch = 0.06f,
            .Rate = 90,
            .Loops = true,
            .Direction = -Axis::Up,
            .Spread = 0.6f,
            .Speed = 1.5f,
            .Life = 0.36f,
            .Size = {0.09f, 0.11f},
            .Colors = {WaterColors.front()},
            .Gravity = {0, -7, 0},
            .SizeOverLife = {{0, 1}, {1, 0.7f}}};
}

// One ring is born every 0.25 s and lives 0.7 s, so two or three show at once, each growing from
// 0.1 m to 1 m.
ParticleStyle rings() {
    return {.Picture = PictureOf(Shape::Ring),
            .Facing = ParticleFacing::Ground,
            .Burst = 1,
            .Duration = 0.25f,
            .Loops = true,
            .Life = 0.7f,
            .Size = 1,
            .Colors = {PaleWater},
            .FollowsEmitter = true,
            .SizeOverLife = GrowsFrom(0.1f),
            .AlphaOverLife = FadesFrom(0.2f, 0.8f)};
}

} // namespace

Effect Foam(Builder object, const Options& options) {
    return Assemble(object, options, {suds(), bubbles()});
}

Effect WaterJet(Builder object, const Options& options) {
    return Assemble(object, options, {jetMist(), jetDrops()});
}

Effect Splash(Builder object, const Options& options) {
    return Assemble(object, options, {splashDrops()});
}

Effect Pour(Builder object, const Options& options) {
    return Assemble(object, options, {stream()});
}

Effect Ripples(Builder object, const Options& options) {
    return Assemble(object, options, {rings()});
}

} // namespace Pellbrook::Content::Effects
