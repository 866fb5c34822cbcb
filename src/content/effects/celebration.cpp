/*
 * Describes the game's celebration and mood effects as lists of particle styles and hands them to
 * `Assemble` with the object to build on. Small functions each describe one layer, such as a
 * flash, glints or paper, and the public effects combine them. The screen confetti reuses the
 * styles of the ordinary confetti and overwrites where, how fast and for how long they fly. World
 * effects take the caller's options, while screen effects set their own scale from metres to
 * pixels.
 */
#include "content/effects/effect_kit.h"
#include "content/palette.h"
#include "core/game.h"

namespace Pellbrook::Content::Effects {
namespace {

constexpr float ScreenScale = 500; // pixels to a metre
constexpr float ScreenScrapSize = 0.09f;

const std::vector<Color> GlintColors{Colors::White, Color::Hex(0xFFE14D), Color::Hex(0xFFF3B0), Color::Hex(0xFFC533)};
const std::vector<Color> PartyColors{Color::Hex(0xFF5348), Color::Hex(0xFFCB33), Color::Hex(0x7BE04A),
                                     Color::Hex(0x55C4FF), Color::Hex(0xC08CFF), Color::Hex(0xFF86AC)};

// A single glow that grows from 0.3 of its size while it fades, and is over in 0.4 seconds, before
// the glints and stars around it have gone.
ParticleStyle flash() {
    return {.Picture = PictureOf(Shape::Glow),
            .Burst = 1,
            .Life = 0.4f,
            .Size = 2.2f,
            .Colors = {Palette::Lamp},
            .SizeOverLife = GrowsFrom(0.3f),
            .AlphaOverLife = FadesFrom(0.2f, 0.8f)};
}

ParticleStyle flyingGlints() {
    return {.Picture = PictureOf(Shape::Sparkle),
            .Burst = 16,
            .Radius = {0.1f, 0.3f},
            .Speed = {1.8f, 3.6f},
            .Life = {0.55f, 0.9f},
            .Size = {0.2f, 0.45f},
            .Spin = {-90, 90},
            .Colors = GlintColors,
            .Drag = 4,
            .SizeOverLife = Twinkles()};
}

ParticleStyle lingeringGlints() {
    // Waits 0.15 seconds so that it follows the burst of `flyingGlints`, then adds 24 a second for
    // 0.6 seconds, about 14 in all. They are given no speed and drift up through the raised
    // gravity.
    return {.Picture = PictureOf(Shape::Sparkle),
            .Delay = 0.15f,
            .Rate = 24,
            .Duration = 0.6f,
            .Radius = {0.3f, 1},
            .Life = {0.4f, 0.6f},
            .Size = {0.25f, 0.55f},
            .Colors = GlintColors,
            .Gravity = {0, 0.6f, 0},
            .SizeOverLife = Twinkles()};
}

// The fading curve drives the size here, so the specks shrink away in the second half of their
// life instead of turning transparent.
ParticleStyle specks(std::vector<Color> colors) {
    return {.Picture = PictureOf(Shape::Dot),
            .Burst = 16,
            .Radius = 0.3f,
            .Speed = {2, 4},
            .Life = {0.5f, 0.85f},
            .Size = {0.04f, 0.09f},
            .Colors = std::move(colors),
            .Gravity = {0, -1, 0},
            .Drag = 4,
            .SizeOverLife = FadesFrom(0.5f)};
}

ParticleStyle flyingStars() {
    return {.Picture = PictureOf(Shape::Star),
            .Burst = 12,
            .Radius = 0.35f,
            .Speed = {2.2f, 3.6f},
            .Life = {0.75f, 1},
            .Size = {0.2f, 0.36f},
            .Angle = {-30, 30},
            .Spin = {-200, 200},
            .Gravity = {0, -1.2f, 0},
            .Drag = 4,
            .SizeOverLife = PopsUp()};
}

ParticleStyle risingHearts() {
    // Eight hearts appear at once, and 12 a second for 0.25 seconds add about three stragglers.
    // Gravity points up, so they go on rising after drag has slowed them.
    return {.Picture = PictureOf(Shape::Heart),
            .Burst = 8,
            .Rate = 12,
            .Duration = 0.25f,
            .Spread = 115,
            .Radius = 0.4f,
            .Speed = {1.4f, 2.6f},
            .Life = {0.65f, 0.85f},
            .Size = {0.18f, 0.34f},
            .Angle = {-25, 25},
            .Gravity = {0, 1.8f, 0},
            .Drag = 4.5f,
            .Sway = 0.15f,
            .SizeOverLife = PopsUp()};
}

// `side` is -1 or 1 and only flips the direction, so two calls give matching jets. Each has two
// puffs at once and about seven more over half a second.
ParticleStyle angrySteam(float side) {
    return {.Picture = PictureOf(Shape::Puff),
            .Burst = 2,
            .Rate = 14,
            .Duration = 0.5f,
            .Direction = {side, 0.6f, 0},
            .Spread = 12,
            .Radius = 0.35f,
            .Speed = {2.2f, 2.8f},
            .Life = {0.45f, 0.6f},
            .Size = {0.28f, 0.44f},
            .Angle = {-30, 30},
            .Gravity = {0, 1.5f, 0},
            .Drag = 3.5f,
            .SizeOverLife = Twinkles()};
}

ParticleStyle angerMarks() {
    // No burst, only 6 a second for half a second, so about three marks appear one after another.
    // They start 0.6 to 0.7 from the centre, clear of the steam's starting radius.
    return {.Picture = PictureOf(Shape::Anger),
            .Rate = 6,
            .Duration = 0.5f,
            .Spread = 40,
            .Radius = {0.6f, 0.7f},
            .Speed = 0.3f,
            .Life = 0.5f,
            .Size = {0.24f, 0.34f},
            .Angle = {-25, 25},
            .SizeOverLife = PopsUp()};
}

/// Shot out at once, then sinking slowly.
ParticleStyle paper(Shape shape, int count, Between size) {
    // The strong drag soon uses up the launch speed of 3 to 9, and after that the pull of gravity
    // and the sway shape the fall. Life and drag belong together: with less drag the scraps would
    // fly much farther before they shrink.
    return {.Picture = PictureOf(shape),
            .Facing = ParticleFacing::Tumbling,
            .Burst = count,
            .Spread = 38,
            .Speed = {3, 9},
            .Life = {1.8f, 2.6f},
            .Size = size,
            .Angle = {0, 360},
            .Spin = {-260, 260},
            .Colors = PartyColors,
            .Gravity = {0, -3, 0},
            .Drag = 3.2f,
            .Sway = 0.25f,
            .SizeOverLife = FadesFrom(0.85f)};
}

std::vector<ParticleStyle> confetti(int scraps, float size) {
    constexpr int ScrapsToAStreamer = 6;
    // One streamer to six scraps, on top of the number asked for: 72 scraps bring 12 streamers.
    // The division drops the remainder, so fewer than six scraps bring none.
    return {paper(Shape::Paper, scraps, {0.7f * size, 1.2f * size}),
            paper(Shape::Streamer, scraps / ScrapsToAStreamer, {1.5f * size, 2 * size})};
}

/// Fired from a lower corner of the screen towards its upper middle.
std::vector<ParticleStyle> cannon(float side) {
    std::vector<ParticleStyle> styles = confetti(66, ScreenScrapSize);
    for (ParticleStyle& style : styles) {
        // The centre lies on `side` and the direction leans the opposite way, so both cannons aim
        // inwards. At 500 pixels to a metre, each starts 575 pixels to the side and 750 below the
        // middle.
        style.Center = {1.15f * side, -1.5f, 0};
        style.Direction = {-0.36f * side, 1, 0};
        style.Spread = 20;
        // Faster and longer-lived than the ordinary paper, with a narrower spread, as the scraps
        // have to cross most of the screen before they sink.
        style.Speed = {4, 13};
        style.Life = {2.8f, 4};
        style.Gravity = {0, -2.2f, 0};
    }
    return styles;
}

/// Begins above the tallest screen.
std::vector<ParticleStyle> rain() {
    std::vector<ParticleStyle> styles = confetti(36, ScreenScrapSize);
    for (ParticleStyle& style : styles) {
        // Turns the burst into a rate and sets the burst to 0 in one go, so nothing pops out at
        // the start. The 36 scraps become 36 a second, or 90 over the 2.5 seconds, and the 6
        // streamers become 15.
        style.Rate = static_cast<float>(std::exchange(style.Burst, 0));
        style.Duration = 2.5f;
        style.Center = {0, 2.6f, 0};
        // Spreads the starting points sideways only, so the paper falls from a line across the top
        // and not from one spot.
        style.Area = {2.3f, 0, 0};
        style.Direction = -Axis::Up;
        style.Speed = {0, 2.5f};
        style.Life = {3, 4.5f};
        style.Gravity = {0, -2.6f, 0};
    }
    return styles;
}

// A ring is sent out every 0.7 seconds and lives for 1.4, so two overlap at a time, one half a
// life behind the other.
ParticleStyle beaconRings() {
    return {.Picture = PictureOf(Shape::Ring),
            .Facing = ParticleFacing::Ground,
            .Burst = 1,
            .Duration = 0.7f,
            .Loops = true,
            .Life = 1.4f,
            .Size = 2,
            .Colors = {Palette::Yellow},
            .FollowsEmitter = true,
            .SizeOverLife = GrowsFrom(0.3f),
            .AlphaOverLife = {{0, 0}, {0.15f, 1}, {1, 0}}};
}

ParticleStyle beaconGlints() {
    // Runs for as long as the beacon does: 14 glints a second living about 1.1 seconds keep some
    // 15 in view. The upward gravity of 3 lifts them, and they move along with the object.
    return {.Picture = PictureOf(Shape::Sparkle),
            .Rate = 14,
            .Loops = true,
            .Direction = Axis::Right,
            .FanAxis = Axis::Up,
            .Radius = {0.5f, 0.9f},
            .Life = {0.9f, 1.3f},
            .Size = {0.15f, 0.3f},
            .Colors = GlintColors,
            .Gravity = {0, 3, 0},
            .Drag = 2,
            .FollowsEmitter = true,
            .SizeOverLife = Twinkles()};
}

} // namespace

Effect Sparkle(Builder object, const Options& options) {
    return Assemble(object, options, {flash(), specks(GlintColors), flyingGlints(), lingeringGlints()});
}

Effect Stars(Builder object, const Options& options) {
    return Assemble(object, options, {flash(), specks(GlintColors), flyingStars()});
}

Effect Hearts(Builder object, const Options& options) {
    return Assemble(object, options, {specks({Palette::Pink, Colors::White}), risingHearts()});
}

Effect Anger(Builder object, const Options& options) {
    // One jet to each side, with the marks between and above them.
    return Assemble(object, options, {angrySteam(-1), angrySteam(1), angerMarks()});
}

Effect Confetti(Builder object, const Options& options) {
    return Assemble(object, options, confetti(72, 0.14f));
}

Effect ScreenConfetti(Builder object) {
    // The rain starts together with the cannons but lasts 2.5 seconds, so paper still comes from
    // above once the two bursts of 77 pieces have begun to sink.
    std::vector<ParticleStyle> styles = rain();
    for (const float side : {-1.0f, 1.0f}) {
        // Moves the two styles of each cannon behind those of the rain, giving six styles in one
        // effect.
        std::ranges::move(cannon(side), std::back_inserter(styles));
    }
    return Assemble(object, {.Scale = ScreenScale, .IsOnScreen = true}, std::move(styles));
}

Effect SmallScreenConfetti(Builder object) {
    // Half the pixels to a metre, but bigger scraps: 0.14 at 250 gives a base size of 35 pixels
    // against 45 on the full screen. It has 42 scraps and 7 streamers in a single burst, without
    // cannons or rain.
    return Assemble(object, {.Scale = ScreenScale / 2, .IsOnScreen = true}, confetti(42, 0.14f));
}

Effect Beacon(Builder object, const Options& options) {
    return Assemble(object, options, {beaconRings(), beaconGlints()});
}

} // namespace Pellbrook::Content::Effects
