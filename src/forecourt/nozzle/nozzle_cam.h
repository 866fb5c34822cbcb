#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::Nozzle {

/// The nozzle level's camera and its shots. The level begins in `_vcamGrip`.
struct NozzleCam {
    struct Vcam {
        Ref<VirtualCamera> _vcamGrip;
        Ref<VirtualCamera> _vcamRefuling;
        Ref<VirtualCamera> _vcamGripForBike;
        Ref<VirtualCamera> _vcamRefulingForBike;

        std::array<Ref<VirtualCamera>, 4> GetAll() const {
            return {_vcamGrip, _vcamRefuling, _vcamGripForBike, _vcamRefulingForBike};
        }
    };

    Ref<Camera> _camera;
    Ref<CameraBrain> _brain;
    Vcam _vcam;

    Ref<Camera> MainCamera() const { return _camera; }

    void ChangeVcamCarRefuling() const { changeTo(_vcam._vcamRefuling); }
    void ChangeVcamGripForBike() const { changeTo(_vcam._vcamGripForBike); }
    void ChangeVcamBikeRefuling() const { changeTo(_vcam._vcamRefulingForBike); }

    /// Lets go of the camera, which stays where it is.
    void Dispose() const;

private:
    void changeTo(Ref<VirtualCamera> shot) const;
    void disableAll() const;
};

} // namespace Pellbrook::Nozzle
