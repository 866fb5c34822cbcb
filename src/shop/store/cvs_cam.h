#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
class CameraBrain;
class VirtualCamera;
} // namespace Engine

namespace Pellbrook::ConvenienceStore {

struct CVSCamFields {
    /// The shots of the shop, in the order in which `GetAll` gives them.
    struct Vcam {
        Ref<VirtualCamera> _vcamCounter;
        Ref<VirtualCamera> _vcamRegister;
        Ref<VirtualCamera> _vcamCustomer;
        Ref<VirtualCamera> _vcamDrink;
        Ref<VirtualCamera> _vcamDrinkMove;
        Ref<VirtualCamera> _vcamCardScanner;
        Ref<VirtualCamera> _vcamDrinkCustomer;

        Ref<VirtualCamera> VcamCounter() const { return _vcamCounter; }
        Ref<VirtualCamera> VcamRegister() const { return _vcamRegister; }
        Ref<VirtualCamera> VcamCustomer() const { return _vcamCustomer; }
        Ref<VirtualCamera> VcamDrink() const { return _vcamDrink; }
        Ref<VirtualCamera> VcamDrinkMove() const { return _vcamDrinkMove; }
        Ref<VirtualCamera> VcamCardScanner() const { return _vcamCardScanner; }
        Ref<VirtualCamera> VcamDrinkCustomer() const { return _vcamDrinkCustomer; }

        std::array<Ref<VirtualCamera>, 7> GetAll() const {
            return {_vcamCounter,   _vcamRegister,    _vcamCustomer,     _vcamDrink,
                    _vcamDrinkMove, _vcamCardScanner, _vcamDrinkCustomer};
        }
        /// Disables every shot.
        void Off() const;
    };

    /// The level's main camera.
    Ref<Camera> _camera;
    /// On `_camera`: it follows the enabled shot.
    Ref<CameraBrain> _brain;
    Vcam _vcam;
    /// Only `ChangeDrinkCam` uses it.
    Ref<Camera> _drinkCamera;
};

/// The shop's camera and its seven shots. Each switch enables one shot alone and calls back once the view has had
/// `BlendSeconds` to settle there.
class CVSCam : public Authored<CVSCamFields> {
public:
    using Callback = std::function<void()>;

    /// In game time, however long the brain's blend lasts.
    static constexpr float BlendSeconds = 1.25f;

    Ref<Camera> MainCamera() const { return _camera; }

    // Each may be given an empty callback. Those that "return at once" call back within the call, and change
    // nothing, when their shot is live already; the others switch and wait again.

    /// Returns at once when live.
    void SetCounterCam(Callback callback);
    /// Returns at once when live.
    void SetRegisterCam(Callback callback);
    /// Returns at once when live.
    void SetCustomerCam(Callback callback);
    void SetDrinkCam(Callback callback);
    void SetDrinkMoveCam(Callback callback);
    /// Returns at once when live; the task ends after the wait.
    Task<> SetCardScannerCam();
    /// `noBlend` changes nothing.
    void SetDrinkCustomerCam(bool noBlend, Callback callback);

    /// Hands the main camera's part over to `_drinkCamera`.
    void ChangeDrinkCam();

private:
    enum class IfLive { ReturnAtOnce, SwitchAgain };

    void change(Ref<VirtualCamera> shot, IfLive ifLive, Callback callback);
    Task<> changeAsync(Ref<VirtualCamera> shot, IfLive ifLive, Callback callback);
};

} // namespace Pellbrook::ConvenienceStore
