#pragma once

#include "engine/runtime/host.h"

#include <optional>

namespace Pellbrook::Sdk {

/// As "2026-01-31T09:05:00Z", whatever the locale; the fraction of the second is cut off.
std::string ToUtcText(Engine::WallTime time);

/// Nothing unless `ToUtcText` could have written the text.
std::optional<Engine::WallTime> ParseUtcText(const std::string& text);

} // namespace Pellbrook::Sdk
