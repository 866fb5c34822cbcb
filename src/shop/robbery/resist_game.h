#pragma once

#include "shop/robbery/bag_group.h"
#include "shop/robbery/resist_game_sos_buttons.h"
#include "shop/robbery/robber.h"

namespace Engine {
class Camera;
}

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::Robbery {

class CoinGroup;
class UI;

struct ResistGameFields {
    float _penaltyRate = 0.1f; ///< The share of the coins at the start that one catch costs.
    int _minPenalty = 100;     ///< The least that one catch costs.
    Ref<BagGroup> _bagGroup;
    Ref<ResistGameSosButtons> _sosButtons;
    Ref<Emotion> _emotion; ///< Cries after a catch.
};

/// The player presses every alarm button while the robber looks away; a press that he sees costs coins.
class ResistGame : public Authored<ResistGameFields> {
public:
    static constexpr float LookAroundDelay = 0.5f;
    static constexpr float ButtonsDelay = 0.5f;
    static constexpr float CatchPause = 0.5f;
    static constexpr float BalloonSeconds = 1;
    static constexpr float PayOutDelay = 0.6f;
    static constexpr float CryDelay = 1;
    static constexpr float TurnPause = 0.5f;
    static constexpr float EndPause = 0.75f;
    static constexpr float CountSeconds = 0.5f;
    static constexpr int CoinsPerPayOut = 5;
    static constexpr float CoinInterval = 0.1f;
    static constexpr float CoinFlightSeconds = 0.5f;

    /// Plays until every button is pushed or the counter is empty; gives the sum of the whole penalties, which may
    /// exceed what the counter lost.
    Task<int> RunLoopTask(Ref<Robber> robber, Ref<UI> ui, Ref<Camera> camera, CancellationToken ct);

    /// What one catch costs when the counter shows `coins` at the start.
    int PenaltyFor(int coins) const;

private:
    struct Tap {
        Vec2 Position;
        Ref<ResistGameSosButton> Button;
    };

    void OnCreate() override;

    /// True for a caught tap, false once every button is pushed.
    Task<bool> tapPhaseAsync(Ref<Robber> robber, Ref<Camera> camera, CancellationToken ct);
    Task<> catchAsync(Ref<Robber> robber, Ref<CoinGroup> coins, int penalty, CancellationToken ct);
    Task<> payOutAsync(Ref<CoinGroup> coins, int amount, CancellationToken ct);
    Task<> countDownAsync(Ref<CoinGroup> coins, int amount, CancellationToken ct);
    Task<> coinFlightsAsync(Ref<CoinGroup> coins, CancellationToken ct);
    Task<> cryAsync(CancellationToken ct);
    Task<> lookAroundLaterAsync(Ref<Robber> robber, CancellationToken ct);
    void endTapPhase(const Ref<Robber>& robber);

    std::deque<Tap> _taps;
};

} // namespace Pellbrook::Robbery
