#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::Refueling {

struct RefuelingCamFields {
    struct Vcam {
        Ref<VirtualCamera> VcamRefuel;
        Ref<VirtualCamera> VcamRefuelForMotorcycle;
        Ref<VirtualCamera> VcamCar; ///< The car as it leaves.

        std::array<Ref<VirtualCamera>, 3> GetAll() const { return {VcamRefuel, VcamRefuelForMotorcycle, VcamCar}; }
    };

    Ref<Camera> _camera;
    Ref<CameraBrain> _brain;
    Vcam _vcam;
};

/// The refuelling level's camera and its shots.
class RefuelingCam : public Authored<RefuelingCamFields> {
public:
    Ref<Camera> MainCamera() const { return _camera; }
    Ref<CameraBrain> Brain() const { return _brain; }
    const Vcam& VCam() const { return _vcam; }

    void ChangeVcamRefuel() { changeTo(_vcam.VcamRefuel); }
    void ChangeVcamRefuelForMotorcycle() { changeTo(_vcam.VcamRefuelForMotorcycle); }
    void ChangeVcamCar() { changeTo(_vcam.VcamCar); }

    /// Lets go of the camera, which stays where it is.
    void Dispose();

private:
    void changeTo(Ref<VirtualCamera> shot);
    void disableAll();
};

} // namespace Pellbrook::Refueling
