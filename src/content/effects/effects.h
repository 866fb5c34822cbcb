#pragma once

#include "engine/particles/particle_system.h"
#include "engine/scene/builder.h"

/// The shared particle effects. Each makes the given object into the effect, at the size that its comment names.
///
///     ._winParticle = Effects::Sparkle(root.Child("Win").At({0, 1, 0}), {.Scale = 2})
namespace Pellbrook::Content::Effects {

using Engine::Builder;
using Effect = Engine::Ref<Engine::ParticleSystem>;

enum class Start {
    OnPlay,
    WhenShown,      ///< Each time its object becomes active.
    OnceThenVanish, ///< As `WhenShown`, and it destroys its object afterwards: for templates that are copied.
};

struct Options {
    float Scale = 1; ///< Of its object. On a screen, the pixels to a metre.
    Start Starts = Start::OnPlay;
    std::optional<Engine::Color> Tint; ///< In place of its own colours.
    std::optional<Engine::Vec3> Area;  ///< The size of the box in which its particles are born, before scaling.
    bool IsOnScreen = false;           ///< It spreads flat, so that no particle is lost in the depth.
};

// Cheering (celebration.cpp). All are bursts that reach about 1 m and last about 1 s, unless they say otherwise.

/// Twinkles: something is clean, mended or new.
Effect Sparkle(Builder object, const Options& options = {});
Effect Stars(Builder object, const Options& options = {});
Effect Hearts(Builder object, const Options& options = {});
Effect Anger(Builder object, const Options& options = {});
/// Shot 2 m upwards; falls for 2 s.
Effect Confetti(Builder object, const Options& options = {});
/// For the middle of an overlay canvas: fired from both lower corners, then raining over the screen for 5 s.
Effect ScreenConfetti(Builder object);
/// For an overlay canvas: one pop.
Effect SmallScreenConfetti(Builder object);
/// Endless: rings that spread over the ground, and twinkles that rise from them. It marks a place to go to.
Effect Beacon(Builder object, const Options& options = {});

// Wear and tear (mishaps.cpp).

/// Endless: a column 1.5 m high. Tinted white, it is steam.
Effect Smoke(Builder object, const Options& options = {});
Effect Sparks(Builder object, const Options& options = {});
/// A knock: a flash, stars and a puff.
Effect Bump(Builder object, const Options& options = {});
/// A ring of dust along the ground.
Effect DustPuff(Builder object, const Options& options = {});

// Liquids (liquids.cpp).

/// Endless: suds and bubbles round a brush 1 m wide.
Effect Foam(Builder object, const Options& options = {});
/// Endless: a spray along +Z that carries about 2 m, bounces off colliders and reports its hits.
Effect WaterJet(Builder object, const Options& options = {});
/// Drops thrown up along +Y, for 0.3 s.
Effect Splash(Builder object, const Options& options = {});
/// Endless: an unbroken stream 0.1 m thick that falls 1 m.
Effect Pour(Builder object, const Options& options = {});
/// Endless: rings that spread to 1 m across on a level surface.
Effect Ripples(Builder object, const Options& options = {});

} // namespace Pellbrook::Content::Effects
