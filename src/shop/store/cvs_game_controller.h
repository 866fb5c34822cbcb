#pragma once

#include "core/level/level_controller_base.h"
#include "shop/store/convenience_store_data.h"

namespace Pellbrook::ConvenienceStore {

class CVSCam;
class CustomerActor;

namespace Inner {
class InnerGame;
}

/// One sequence of the shop's small games.
struct gameList {
    std::vector<Ref<Inner::InnerGame>> _innerGames;
};

struct CVSGameControllerFields {
    Ref<CVSCam> _cvsCam;
    /// Replaced at set-up by the sequence of the record's mode.
    std::vector<Ref<Inner::InnerGame>> _innerGames;
    /// One sequence for each `InnerGamesMode`, by its value.
    std::vector<gameList> _modeInnerGames;
    /// Switched on at set-up.
    std::vector<ObjectRef> _rectAry;
    Ref<CustomerActor> _customer;
};

/// Serves one customer in the shop by running the small games of the record's mode in turn. In the scanning mode the
/// day counts the scanning as a level of its own: the paying starts once the day has entered the level again.
class CVSGameController : public Authored<CVSGameControllerFields, LevelControllerBase> {
public:
    /// The stages of the scanning mode, as values of `Progress`.
    enum class ProgressState { ScanBarCode = 1, Pay = 2, Change = 3 };

    /// How long the stage break's camera transition lasts.
    static constexpr float StageBreakSeconds = 1;

    /// The number, from 1, of the game that runs; one past the last once all have been won.
    ReactiveProperty<int> Progress{0};

    bool IsFailed() const { return _isFailed; }
    Ref<Inner::InnerGame> CurrentGame() const { return _currentGame; }

    bool IsLevelCompleted() const override { return static_cast<int>(_innerGames.size()) < Progress.Value(); }
    bool IsLevelFailed() const override { return _isFailed; }
    Ref<Camera> GetMainCamera() const override;
    void OnAwake() override { Initialize(); }
    void OnStart() override { GameStart(); }

private:
    void Initialize();
    void GameStart() { Progress.Add(1); }
    void OnInnerGameStart(int progress);
    Task<> SetNextGame(int progress);
    void OnInnerGameEnd(bool isSuccess);

    bool isStageBreak(int progress) const;

    Ref<Inner::InnerGame> _currentGame;
    Subscription _gameEnd;
    bool _isFailed = false;
};

} // namespace Pellbrook::ConvenienceStore
