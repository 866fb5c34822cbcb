/*
 * Plays the debug level's script: two seconds on the first camera, a one-second fade to the
 * second, one more second, and only then the flag that `IsLevelCompleted` returns.
 */
#include "services/debug/debug_level.h"

namespace Pellbrook {
namespace {

constexpr float FirstStageSeconds = 2;
constexpr float FadeSeconds = 1;
constexpr float SecondStageSeconds = 1;

} // namespace

Task<> DebugLevel::playAsync() {
    co_await Delay(FirstStageSeconds);
    co_await RequestProceedLevelInternallyWithFadeTransitionAsync(_camera2, FadeSeconds, /*lightAngleY=*/0,
                                                                  /*isWithAds=*/true, /*isDisableSkyAndFog=*/false);
    co_await Delay(SecondStageSeconds);
    _isLevelCompleted = true;
}

} // namespace Pellbrook
