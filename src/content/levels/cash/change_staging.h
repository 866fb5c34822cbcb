#pragma once

#include "shop/change/change_game_controller.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::Content {

struct ChangeStagingFields {
    Ref<Change::ChangeGameController> _level;
    ObjectRef _drawer;
    ObjectRef _cashRegister;
    /// Lit while the dragged bill would land on the tray.
    ObjectRef _trayGlow;
    Ref<ParticleSystem> _twinkle;
};

/// What the change level shows besides its rules: the customer's arrival, the answer to each bill, the drawer that
/// shuts, and one bill all the way from the tray into the customer's pocket.
class ChangeStaging : public Authored<ChangeStagingFields> {
    void OnCreate() override;
    void OnLateUpdate() override;

    Task<> handOverAsync();
};

} // namespace Pellbrook::Content
