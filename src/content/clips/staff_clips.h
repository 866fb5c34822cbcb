#pragma once

#include "engine/animation/clip.h"

namespace Pellbrook::Content::Clips {

/// The fifteen looping clips of the station's staff, each named after its `StaffAnimation`.
std::vector<Engine::ClipPtr> StaffClips();

/// One of `StaffClips`, baked the first time a run asks for it.
Engine::ClipPtr StaffClip(std::size_t index);
std::size_t StaffClipCount();

/// The mascot bounces from foot to foot, waves and jumps for joy. Loops.
Engine::ClipPtr MascotDance();

} // namespace Pellbrook::Content::Clips
