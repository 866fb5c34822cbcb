#pragma once

#include "core/game.h"
#include "forecourt/gasdelivery/stage_type.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::GasDelivery {

struct GasDeliveryCamFields {
    /// The driving view, which follows the tanker, and the two close views of the delivery.
    struct Vcam {
        Ref<VirtualCamera> VcamDefault;
        Ref<VirtualCamera> VcamRefueling1;
        Ref<VirtualCamera> VcamRefueling2;

        std::array<Ref<VirtualCamera>, 3> GetAll() const { return {VcamDefault, VcamRefueling1, VcamRefueling2}; }
    };

    Ref<CameraBrain> _brain;
    Vcam _vcam;
};

/// The level's camera and its shots. It starts in the driving view.
class GasDeliveryCam : public Authored<GasDeliveryCamFields> {
public:
    Ref<Camera> MainCamera() const;

    /// Puts the camera where the driving view stands now, for a transition that reads it before the brain has run.
    void CutToDrivingView() const;
    /// Cuts to the close view that suits the course.
    void ChangeVcamRefueling(StageType stageType) const;
    void ChangeVcamRefuelingPoint1() const { cutTo(_vcam.VcamRefueling1); }
    void ChangeVcamRefuelingPoint2() const { cutTo(_vcam.VcamRefueling2); }

private:
    void cutTo(Ref<VirtualCamera> shot) const;
};

} // namespace Pellbrook::GasDelivery
