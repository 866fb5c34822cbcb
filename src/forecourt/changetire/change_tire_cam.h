#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::ChangeTire {

/// The four shots of the tyre change.
struct Vcam {
    Ref<VirtualCamera> _vcamCar;  ///< The whole car.
    Ref<VirtualCamera> _vcamTire; ///< The wheel.
    Ref<VirtualCamera> _vcamZoom; ///< The hub, close up.
    Ref<VirtualCamera> _vcamEnd;  ///< The closing view.

    Ref<VirtualCamera> VcamCar() const { return _vcamCar; }
    Ref<VirtualCamera> VcamTire() const { return _vcamTire; }
    Ref<VirtualCamera> VcamZoom() const { return _vcamZoom; }
    Ref<VirtualCamera> VcamEnd() const { return _vcamEnd; }

    std::array<Ref<VirtualCamera>, 4> GetAll() const { return {_vcamCar, _vcamTire, _vcamZoom, _vcamEnd}; }
    void Off() const;
};

struct ChangeTireCamFields {
    Ref<Camera> _camera;
    Ref<CameraBrain> _brain;
    Vcam _vcam;
};

/// The level's camera. Each switch calls back once the flight to the new shot is over, whatever has been switched
/// since.
class ChangeTireCam : public Authored<ChangeTireCamFields> {
public:
    /// From the switch to the callback.
    static constexpr float SwitchSeconds = 1.6f;

    Ref<Camera> MainCamera() const { return _camera; }
    const Vcam& Shots() const { return _vcam; }

    void SetCarCam(std::function<void()> callback) { switchTo(_vcam.VcamCar(), std::move(callback)); }
    void SetTireCam(std::function<void()> callback) { switchTo(_vcam.VcamTire(), std::move(callback)); }
    void SetTireZoom(std::function<void()> callback) { switchTo(_vcam.VcamZoom(), std::move(callback)); }
    void SetTireEnd(std::function<void()> callback) { switchTo(_vcam.VcamEnd(), std::move(callback)); }

private:
    void OnDestroy() override;
    void switchTo(Ref<VirtualCamera> shot, std::function<void()> callback);
};

} // namespace Pellbrook::ChangeTire
