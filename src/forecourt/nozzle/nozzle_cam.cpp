/*
 * Changes the level's shot by disabling all four virtual cameras and then enabling the chosen one,
 * so a change leaves no earlier shot enabled beside it.
 */
#include "forecourt/nozzle/nozzle_cam.h"

#include "core/helpers/camera_brain_extensions.h"

namespace Pellbrook::Nozzle {

void NozzleCam::Dispose() const {
    disableAll();
    CameraBrainExtensions::DeactivateActiveCamera(_brain);
}

void NozzleCam::changeTo(Ref<VirtualCamera> shot) const {
    disableAll();
    shot->SetEnabled(true);
}

void NozzleCam::disableAll() const {
    for (const Ref<VirtualCamera>& shot : _vcam.GetAll()) {
        shot->SetEnabled(false);
    }
}

} // namespace Pellbrook::Nozzle
