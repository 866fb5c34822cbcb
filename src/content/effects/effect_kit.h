#pragma once

// What the shared effects are made of; also for a level that needs one of its own.

#include "content/effects/effects.h"

namespace Pellbrook::Content::Effects {

/// White, to be tinted, except `Anger`, `Star` and `Heart`.
enum class Shape { Glow, Sparkle, Dot, Ring, Puff, Bubble, Droplet, Paper, Streamer, Anger, Star, Heart };

std::shared_ptr<Engine::Texture> PictureOf(Shape shape);

/// Over a life: springs up past 1, and shrinks away at the end.
Engine::Curve PopsUp();
/// Over a life: swells to 1 and shrinks away, with no rest between.
Engine::Curve Twinkles();
/// Over a life: from `start` to 1, fast at first.
Engine::Curve GrowsFrom(float start);
/// Over a life: `level` until `from`, then down to nothing.
Engine::Curve FadesFrom(float from, float level = 1);

/// Makes the object an effect of these styles, the first at the back.
Effect Assemble(Builder object, const Options& options, std::vector<Engine::ParticleStyle> styles);

} // namespace Pellbrook::Content::Effects
