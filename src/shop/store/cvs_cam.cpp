/*
 * Switches the shop's view by enabling one virtual camera and disabling the others. The public
 * setters differ in their shot and in what happens if it is live; all of them end in changeAsync,
 * which does the switch and the wait.
 */
#include "shop/store/cvs_cam.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"

namespace Pellbrook::ConvenienceStore {

void CVSCamFields::Vcam::Off() const {
    for (const Ref<VirtualCamera>& shot : GetAll()) {
        shot->SetEnabled(false);
    }
}

void CVSCam::SetCounterCam(Callback callback) {
    change(_vcam._vcamCounter, IfLive::ReturnAtOnce, std::move(callback));
}

void CVSCam::SetRegisterCam(Callback callback) {
    change(_vcam._vcamRegister, IfLive::ReturnAtOnce, std::move(callback));
}

void CVSCam::SetCustomerCam(Callback callback) {
    change(_vcam._vcamCustomer, IfLive::ReturnAtOnce, std::move(callback));
}

void CVSCam::SetDrinkCam(Callback callback) {
    change(_vcam._vcamDrink, IfLive::SwitchAgain, std::move(callback));
}

void CVSCam::SetDrinkMoveCam(Callback callback) {
    change(_vcam._vcamDrinkMove, IfLive::SwitchAgain, std::move(callback));
}

Task<> CVSCam::SetCardScannerCam() {
    return changeAsync(_vcam._vcamCardScanner, IfLive::ReturnAtOnce, {});
}

void CVSCam::SetDrinkCustomerCam(bool /*noBlend*/, Callback callback) {
    change(_vcam._vcamDrinkCustomer, IfLive::SwitchAgain, std::move(callback));
}

void CVSCam::ChangeDrinkCam() {
    // The old camera must be switched off before _camera is overwritten, as the reference to it is
    // lost then. Afterwards MainCamera gives the drink camera, so callers should ask again and not
    // keep the earlier one.
    _camera->Object()->SetActive(false);
    _drinkCamera->Object()->SetActive(true);
    _camera = _drinkCamera;
    _brain = _camera->Object()->Get<CameraBrain>();
}

void CVSCam::change(Ref<VirtualCamera> shot, IfLive ifLive, Callback callback) {
    changeAsync(std::move(shot), ifLive, std::move(callback)).Forget();
}

Task<> CVSCam::changeAsync(Ref<VirtualCamera> shot, IfLive ifLive, Callback callback) {
    // A shot counts as live from the moment it is enabled, even while the view is still moving to
    // it.
    if (ifLive == IfLive::ReturnAtOnce && shot->IsEnabled()) {
        if (callback) {
            callback();
        }
        co_return;
    }
    _vcam.Off();
    shot->SetEnabled(true);
    // A later switch doesn't cancel this wait, so the callback comes even if another shot has been
    // enabled meanwhile.
    co_await Delay(BlendSeconds);
    if (callback) {
        callback();
    }
}

} // namespace Pellbrook::ConvenienceStore
