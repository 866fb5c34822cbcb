#pragma once

namespace Pellbrook::Day {

/// How one level gives way to the next: a cut, a camera flight or a fade through black.
enum class TransitionType { Immediately, Camera, Fade };

} // namespace Pellbrook::Day
