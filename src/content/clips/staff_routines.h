#pragma once

#include "content/clips/acting.h"
#include "content/clips/clip_cache.h"

#include <span>

namespace Pellbrook::Content::Clips {

/// Each makes one of the staff's clips afresh.
std::span<const ClipFetch> StaffDances();
std::span<const ClipFetch> StaffWelcomes();

} // namespace Pellbrook::Content::Clips
