#pragma once

#include "engine/animation/clip.h"

namespace Pellbrook::Content::Clips {

/// The fifteen looping clips of the station's staff, each named after its `StaffAnimation`.
std::vector<Engine::ClipPtr> StaffClips();

/// The mascot bounces from foot to foot, waves and jumps for joy. Loops.
Engine::ClipPtr MascotDance();

} // namespace Pellbrook::Content::Clips
