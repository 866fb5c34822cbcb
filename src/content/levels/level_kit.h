#pragma once

// What nearly every level's template needs.

#include "content/palette.h"
#include "content/station/layout.h"
#include "core/level/level_catalogue.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace Pellbrook::Content {

using Layout::View;

/// A real camera at a view in its parent's space. `lens` adds what the view does not say, such as an interior's fog.
/// For several shots, add a `CameraBrain` to its object: that sees the shots below the same parent.
Ref<Camera> LevelCamera(Builder parent, const View& view, CameraFields lens = {}, std::string name = "Camera");

enum class ShotIs { Live, Off };

/// A virtual camera at a view in its parent's space; one that is off has its component disabled, on an active object.
Ref<VirtualCamera> LevelShot(Builder parent, std::string name, const View& view, ShotIs state = ShotIs::Off);

} // namespace Pellbrook::Content
