#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace Pellbrook::GasDelivery {
class DriveController;
class ScreenFade;
} // namespace Pellbrook::GasDelivery

namespace Pellbrook::Content {

struct DriveControlParts {
    Ref<GasDelivery::DriveController> Controller;
    ObjectRef Wheel; ///< For the hint's hand.
    Ref<Button> Retry;
    Ref<GasDelivery::ScreenFade> Fade;
};

/// The tanker's controls on the screen: the steering wheel at the lower left, the Drive/Back lever at the lower right,
/// a retry button at the top, and the dark cover for fades.
DriveControlParts DriveControls(Builder root);

} // namespace Pellbrook::Content
