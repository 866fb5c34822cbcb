/*
 * Cuts to a shot by disabling all four and enabling one, then calls back after a fixed time.
 */
#include "forecourt/changetire/change_tire_cam.h"

#include "core/helpers/camera_brain_extensions.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"

namespace Pellbrook::ChangeTire {

void Vcam::Off() const {
    for (const Ref<VirtualCamera>& shot : GetAll()) {
        shot->SetEnabled(false);
    }
}

void ChangeTireCam::switchTo(Ref<VirtualCamera> shot, std::function<void()> callback) {
    _vcam.Off();
    shot->SetEnabled(true);
    CallAfter(this, SwitchSeconds, [callback = std::move(callback)] {
        // Callers pass nullptr when nothing waits for the shot, and calling an empty std::function
        // would throw.
        if (callback) {
            callback();
        }
    }).Forget();
}

void ChangeTireCam::OnDestroy() {
    if (_brain) {
        CameraBrainExtensions::DeactivateActiveCamera(_brain);
    }
}

} // namespace Pellbrook::ChangeTire
