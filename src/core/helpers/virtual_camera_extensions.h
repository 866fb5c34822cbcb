#pragma once

#include "core/game.h"
#include "engine/camera/camera_brain.h"

/// On subscription each switches the object of `fromCam` off and that of `toCam` on, and gives `toCam` the top
/// priority for good. It gives one value when the brain has finished blending.
namespace Pellbrook::VirtualCameraExtensions {

/// With the brain's usual blend for the pair.
Observable<> BlendAsync(Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam);

/// Over `time` seconds, in the brain's default style.
Observable<> BlendAsync(Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam, float time);

Observable<> BlendAsync(Ref<VirtualCamera> fromCam, Ref<VirtualCamera> toCam, float time, BlendStyle style);

} // namespace Pellbrook::VirtualCameraExtensions
