#pragma once

#include "engine/animation/clip.h"

#include <span>

namespace Pellbrook::Content {

/// Fetches one clip of a visitor's arrival, baking it the first time a run asks for it.
using ClipFetch = Engine::ClipPtr (*)();

/// Every clip that the visitor's car is given, and its customer's idle in each seat: the day's first arrival baked
/// them in its frame, so the start-up screen bakes them ahead, one a frame.
std::span<const ClipFetch> VisitorClips();

} // namespace Pellbrook::Content
