#pragma once

namespace Engine {

/// Seconds. Sums of frame steps fall a little short of round numbers; without this allowance, whatever lasts a round
/// time would take one frame too many.
inline constexpr double TimeTolerance = 1e-5;

} // namespace Engine
