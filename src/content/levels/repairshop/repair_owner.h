#pragma once

#include "core/game.h"
#include "engine/animation/clip.h"
#include "forecourt/repairshop/dashboard_minigame.h"

namespace Engine {
class ClipPlayer;
}

namespace Pellbrook::Content {

struct RepairOwnerFields {
    Ref<RepairShop::DashboardMinigame> _dashboard;
    /// Seated at the wheel, and switched off.
    Ref<ClipPlayer> _owner;
    ClipPtr _rest;
    ClipPtr _pleased;
};

/// The car's owner takes the wheel once the key can be turned, and is delighted when the engine runs. They sit in
/// the view from their own eye, which the flight in to it would pass through, so they are seated only after it.
class RepairOwner : public Authored<RepairOwnerFields> {
    void OnFirstFrame() override;

    Task<> watchAsync();
};

} // namespace Pellbrook::Content
