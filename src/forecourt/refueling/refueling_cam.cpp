/*
 * Switches the level's shots by turning all three off and then the wanted one on, so a change made
 * here leaves a single shot enabled for the brain.
 */
#include "forecourt/refueling/refueling_cam.h"

#include "core/helpers/camera_brain_extensions.h"

namespace Pellbrook::Refueling {

void RefuelingCam::Dispose() {
    disableAll();
    CameraBrainExtensions::DeactivateActiveCamera(_brain);
}

void RefuelingCam::changeTo(Ref<VirtualCamera> shot) {
    _brain->SetEnabled(true);
    disableAll();
    shot->SetEnabled(true);
}

void RefuelingCam::disableAll() {
    for (const Ref<VirtualCamera>& shot : _vcam.GetAll()) {
        shot->SetEnabled(false);
    }
}

} // namespace Pellbrook::Refueling
