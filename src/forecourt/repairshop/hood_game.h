#pragma once

#include "forecourt/repairshop/repair_game_base.h"

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::RepairShop {

struct HoodGameFields {
    ObjectRef _hoodTransform;
    Ref<Camera> _mainCamera;
    /// The swipe hint.
    Ref<UITutorialControllerV2> _tutorialController;
};

/// Waits for an upward swipe, then lifts the hood.
class HoodGame : public Authored<HoodGameFields, RepairGameBase> {
public:
    /// The finger must rise more than this far, in screen pixels, from where it came down.
    static constexpr float SwipeThreshold = 50;
    static constexpr float OpenSeconds = 1;
    static inline const Vec3 OpenAngles{-60, 0, 0};

    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    Task<> RunAsync(CancellationToken ct) override;
};

} // namespace Pellbrook::RepairShop
