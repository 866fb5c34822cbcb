#pragma once

#include "engine/mesh/model.h"

// The props of the robbery. Each stands on y = 0 at its origin.

namespace Pellbrook::Content::RobberyKit {

/// The alarm button's plinth, and its red cap, which sinks when pushed. The cap's top is `CapTop` above the plinth.
Engine::Model AlarmPlinth();
/// The cap that the player pushes, white: its material gives it its colour.
Engine::Model AlarmCap();
/// The glint on the cap, kept out of the cap so that it stays white.
Engine::Model AlarmShine();
inline constexpr float PlinthHeight = 0.05f;
inline constexpr float CapTop = 0.07f;
inline constexpr float AlarmWidth = 0.19f;

/// A money sack in each of its three sizes, from limp to bulging; it hangs from its neck at the origin.
Engine::Model MoneyBag(int fill);

/// The robber's sight: a cone from its tip at the origin along +Z, `length` long with an opening of `radius`.
Engine::Model SightCone(float length, float radius);

} // namespace Pellbrook::Content::RobberyKit
