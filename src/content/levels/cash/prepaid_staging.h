#pragma once

#include "content/clips/gestures.h"
#include "engine/animation/playback.h"
#include "shop/prepaid/prepaid_game_controller.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::Content {

struct PrepaidStagingFields {
    Ref<Prepaid::PrepaidGameController> _level;
    ObjectRef _drawer;
    ObjectRef _cashRegister;
    Ref<ParticleSystem> _twinkle;
};

/// What the prepaid level shows besides its rules: one bill all the way from the customer's hand to the tray, the
/// drawer that springs open and shut, and the answer to each bill put away.
class PrepaidStaging : public Authored<PrepaidStagingFields> {
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    Task<> stageAsync();
    Task<> takePaymentAsync();
    Task<> reach(Prepaid::PrepaidGameController::Stage stage) const;
    void slideDrawer(Vec3 to, Ease ease) const;
    Playback act(Clips::Gesture gesture) const;

    bool _isMoneyInHand = true;
};

} // namespace Pellbrook::Content
