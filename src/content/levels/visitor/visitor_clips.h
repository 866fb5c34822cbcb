#pragma once

#include "content/clips/clip_cache.h"

#include <span>

namespace Pellbrook::Content {

using Clips::ClipFetch;

/// Every clip that the visitor's car is given, and its customer's idle in each seat: the day's first arrival baked
/// them in its frame, so the start-up screen bakes them ahead, one a frame.
std::span<const ClipFetch> VisitorClips();

} // namespace Pellbrook::Content
