#pragma once

#include "core/level/level_controller_base.h"
#include "shop/robbery/robbery_data.h"

namespace Pellbrook::Robbery {

class BagGroup;
class ResistGame;
class Robber;
class Timelines;
class UI;

struct RobberyGameFields {
    Ref<Camera> _mainCamera; ///< Also the camera through which taps on the alarm buttons are cast.
    Ref<Robbery::Timelines> _timelines;
    Ref<Robbery::Robber> _robber;
    Ref<BagGroup> _bag;
    Ref<UI> _ui;
    Ref<ResistGame> _resistGame;
};

/// A robber demands the money. The player resists, in a game of skill that may cost coins, or reports him for a
/// rewarded ad; a loss may be got back for another ad. It cannot fail.
class RobberyGameController : public Authored<RobberyGameFields, LevelControllerBase> {
public:
    enum class ReactionType { Resist, Report };

    static constexpr float BalloonSeconds = 1.5f;
    static constexpr float ButtonsSeconds = 0.5f;
    static constexpr float OfferFadeSeconds = 0.5f;
    static constexpr float AfterGetBackSeconds = 0.5f;
    static constexpr float AfterDeclineSeconds = 0.25f;

    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    /// The entrance plays while the camera still moves to the shop.
    void OnAwake() override;
    void OnStart() override {}

    /// The saved coins when the robber came in.
    int CoinsAtStart() const { return _coinsAtStart; }

private:
    Task<> runAsync(CancellationToken ct);
    Task<> robberyAsync(CancellationToken ct);
    Task<ReactionType> waitForAnswerAsync(CancellationToken ct);
    Task<> offerGetBackAsync(int loss, CancellationToken ct);
    void acceptLoss();

    int _coinsAtStart = 0;
    bool _isLevelCompleted = false;
};

} // namespace Pellbrook::Robbery
