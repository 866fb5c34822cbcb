#pragma once

#include "engine/animation/clip.h"

#include <functional>

namespace Pellbrook::Content::Clips {

/// Fetches one clip, or makes it.
using ClipFetch = Engine::ClipPtr (*)();

/// The clip known by `key`, which `build` makes the first time a run asks for it.
Engine::ClipPtr CachedClip(const std::string& key, const std::function<Engine::ClipPtr()>& build);

/// How many clips the run has built so far.
std::size_t BuiltClipCount();

} // namespace Pellbrook::Content::Clips
