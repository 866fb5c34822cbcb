#pragma once

#include "content/actors/customer_rig.h"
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
    /// Who the level's own car and driver show now.
    RigModels _dressedAs;
};

/// What the change level shows besides its rules: the customer, dressed as the one it serves, and their arrival; the
/// answer to each bill, the drawer that shuts, and one bill all the way from the tray into the customer's pocket.
class ChangeStaging : public Authored<ChangeStagingFields, Change::CustomerWardrobe> {
public:
    void Dress(Day::DayCustomer customer) override;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Task<> handOverAsync();
};

} // namespace Pellbrook::Content
