/*
 * Switches shots by enabling one virtual camera and leaving the picture to the brain.
 */
#include "forecourt/gasdelivery/gas_delivery_cam.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"

namespace Pellbrook::GasDelivery {

Ref<Camera> GasDeliveryCam::MainCamera() const {
    return _brain->Output();
}

void GasDeliveryCam::CutToDrivingView() const {
    _brain->CutNow();
}

void GasDeliveryCam::ChangeVcamRefueling(StageType stageType) const {
    if (stageType == StageType::Stage2) {
        ChangeVcamRefuelingPoint2();
    } else {
        ChangeVcamRefuelingPoint1();
    }
}

void GasDeliveryCam::cutTo(Ref<VirtualCamera> shot) const {
    for (const Ref<VirtualCamera>& each : _vcam.GetAll()) {
        each->SetEnabled(false);
    }
    // With the other shots off and the blend set to a cut first, the brain has a single shot to
    // show and jumps to it without a glide.
    _brain->SetDefaultBlend({.Style = BlendStyle::Cut, .Seconds = 0});
    shot->SetEnabled(true);
}

} // namespace Pellbrook::GasDelivery
