#pragma once

#include "core/game.h"
#include "engine/camera/camera_brain.h"

namespace Pellbrook::CameraBrainExtensions {

/// Fills `blend` with the brain's entry for the pair. Without one it gives false, and the pair with the default blend.
bool TryGetCustomBlend(Ref<CameraBrain> brain, const std::string& fromCameraName, const std::string& toCameraName,
                       CustomBlend& blend);

/// Gives the brain an empty list of custom blends; false when it has a list already.
bool CreateBlenderSettingsIfNeeded(Ref<CameraBrain> brain);

/// At the front, where it wins over any other entry for the pair.
void InsertCustomBlend(Ref<CameraBrain> brain, const CustomBlend& blend);

/// Removes the first equal entry; false when there is none.
bool RemoveCustomBlend(Ref<CameraBrain> brain, const CustomBlend& blend);

/// Switches off the object of the brain's active virtual camera, if there is one.
void DeactivateActiveCamera(Ref<CameraBrain> brain);

} // namespace Pellbrook::CameraBrainExtensions
