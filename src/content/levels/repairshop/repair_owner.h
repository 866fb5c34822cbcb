#pragma once

#include "core/game.h"
#include "engine/animation/clip.h"
#include "forecourt/repairshop/battery_game.h"

namespace Engine {
class ClipPlayer;
}

namespace Pellbrook::Content {

struct RepairOwnerFields {
    Ref<RepairShop::BatteryGame> _battery;
    Ref<RepairShop::DashboardMinigame> _dashboard;
    Ref<ClipPlayer> _owner;
    /// An owner at the wheel is shown only when the key can be turned, in the view from their own eye.
    bool _isAtTheWheel = false;
    /// In the owner's stance: standing by, or at the wheel.
    ClipPtr _wait;
    ClipPtr _nod;
    ClipPtr _pleased;
};

/// The car's owner follows the jump start: a nod once both clamps are on, and delight when the engine runs. An
/// owner at the wheel takes it only when the key can be turned.
class RepairOwner : public Authored<RepairOwnerFields> {
    void OnFirstFrame() override;

    Task<> watchAsync();
    void act(const ClipPtr& clip) const;
};

} // namespace Pellbrook::Content
