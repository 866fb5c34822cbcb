#include "day/day_flow.h"

#include "core/level/level_catalogue.h"
#include "core/level/own_customers.h"
#include "core/localization/localization_manager.h"
#include "day/day_transition.h"
#include "day/screens/ui_manager.h"
#include "day/visitor/visitor_readying.h"
#include "engine/base/heap.h"
#include "engine/mesh/mesh_cache.h"
#include "services/ads/ad_manager.h"

namespace Pellbrook::Day {
namespace {

/// Frees the models of the levels before the one being left; what that one shares with the next stays built.
void letPlayedLevelsGo() {
    ReleaseUnusedMeshes();
    ReturnFreeMemory();
}

} // namespace

DayFlow::DayFlow(DayDataPtr dayData, std::shared_ptr<DayCustomize> dayCustomize, Ref<DayTransition> dayTransition,
                 Ref<LevelControllerBase> homeController, ReadiedModels firstLevel)
    : _dayData(std::move(dayData)),
      _dayCustomize(std::move(dayCustomize)),
      _homeController(homeController),
      _dayTransition(dayTransition),
      _readiedNextLevel(std::move(firstLevel)) {
    _stateMachine.RegisterAction(State::Start, [this] { return enterStart(); });
    _stateMachine.RegisterAction(State::Level, [this] { enterLevel(); }, [this](float) { updateLevel(); });
    _stateMachine.RegisterAction(State::LevelCompleted, [this] { return enterLevelCompleted(); });
    _stateMachine.RegisterAction(State::LevelFailed, [this] { return enterLevelFailed(); });
    _stateMachine.RegisterAction(State::LevelTransition, [this] { return enterLevelTransition(); });
    _stateMachine.RegisterAction(State::Completed, [this] { _isCompleted = true; });
}

ReadiedModels DayFlow::ReadyFirstLevel(const DayData& day, const DayCustomize& customize) {
    if (day.DayLevels.empty()) {
        return {};
    }
    return ReadiedModels(modelsOf(day.DayLevels.front(), customize));
}

void DayFlow::Start() {
    _stateMachine.ChangeState(State::Start);
}

void DayFlow::Update() {
    _stateMachine.Update(Time::Delta());
}

void DayFlow::Dispose() {
    if (_levelController) {
        _levelController->GetRootGameObject()->Destroy();
    }
    EndLifetime();
}

// The first level never gets an ad.
Task<> DayFlow::enterStart() {
    const DayLevelData& first = currentEntry();
    letPlayedLevelsGo();
    _levelController = co_await _dayTransition->Transit(first.TransitionType, _homeController, first,
                                                        first.TransitionDuration, false, _dayCustomize);
    _stateMachine.ChangeState(State::Level);
}

void DayFlow::enterLevel() {
    readyNextLevel();
    OnLevelStart.Emit(_level);
    if (_levelController->IsProceedLevelInternallyRequested()) {
        _levelController->OnCompleteProceedLevelInternally();
    } else if (_levelController->IsFailLevelInternallyRequested()) {
        _levelController->OnCompleteFailLevelInternally();
    } else {
        _levelController->Begin();
    }
    readyScreensAhead();
}

void DayFlow::updateLevel() {
    if (_levelController->IsProceedLevelInternallyRequested() || _levelController->IsLevelCompleted()) {
        _stateMachine.ChangeState(State::LevelCompleted);
    } else if (_levelController->IsFailLevelInternallyRequested() || _levelController->IsLevelFailed()) {
        _stateMachine.ChangeState(State::LevelFailed);
    }
}

Task<> DayFlow::enterLevelCompleted() {
    OnLevelComplete.Emit(_level);
    if (const auto stage = _levelController->GetProceedLevelInternallyTransitionData()) {
        ++_level;
        co_await _dayTransition->Transit(*stage, _levelController->GetMainCamera(), stage->IsWithAds);
        _stateMachine.ChangeState(State::Level);
    } else if (_levelIndex + 1 < _dayData->DayLevels.size()) {
        ++_levelIndex;
        ++_level;
        const DayLevelData& next = currentEntry();
        _transitionInfo = {next.TransitionType, next.TransitionDuration, !next.SkipAdsBeforeLevel};
        _stateMachine.ChangeState(State::LevelTransition);
    } else {
        _stateMachine.ChangeState(State::Completed);
    }
}

Task<> DayFlow::enterLevelFailed() {
    OnLevelFailed.Emit(_level);
    co_await AdManager::Instance().ShowInterstitialAsync();
    co_await UIManager::UILevelFailedController()->ShowAsync();
    if (_levelController->IsFailLevelInternallyRequested()) {
        _stateMachine.ChangeState(State::Level);
    } else {
        _transitionInfo = {TransitionType::Immediately, 0, false};
        _stateMachine.ChangeState(State::LevelTransition);
    }
}

Task<> DayFlow::enterLevelTransition() {
    const Ref<LevelControllerBase> previous = _levelController;
    letPlayedLevelsGo();
    _levelController =
        co_await _dayTransition->Transit(_transitionInfo.TransitionType, previous, currentEntry(),
                                         _transitionInfo.Duration, _transitionInfo.IsTransitWithAds, _dayCustomize);
    previous->GetRootGameObject()->Destroy();
    _stateMachine.ChangeState(State::Level);
}

/// The next level would model its cars and customers in its first frame; a worker models them while this one plays,
/// with the customer it shows. What was readied for the level that begins now is held while it plays, since it may
/// show some of it only later; the release after it has gone lets that go.
void DayFlow::readyNextLevel() {
    const std::size_t next = _levelIndex + 1;
    // A stage of the level that plays, or its retry, has what it needs.
    if (next == _readiedIndex) {
        return;
    }
    _readiedIndex = next;
    _readiedThisLevel =
        std::exchange(_readiedNextLevel, next < _dayData->DayLevels.size()
                                             ? ReadiedModels(modelsOf(_dayData->DayLevels[next], *_dayCustomize))
                                             : ReadiedModels());
}

/// The result screen after the day's last level would paint its largest pictures in its first frames: they are painted
/// a little in each frame while the level plays.
void DayFlow::readyScreensAhead() {
    if (_levelIndex + 1 == _dayData->DayLevels.size()) {
        UIManager::UICompleteCommonController()->ReadyAhead(Localize("RESULT_WIN"));
    }
}

std::vector<ObjectTemplate> DayFlow::modelsOf(const DayLevelData& level, const DayCustomize& day) {
    std::vector<ObjectTemplate> models = LevelCatalogue::ModelsOf(level.LevelData);
    std::optional<DayCustomer> shown = OwnCustomers::Of(*level.LevelData);
    if (!shown) {
        shown = day.Customer();
    }
    if (shown) {
        std::ranges::move(Visitor::CustomerModelsOf(*shown), std::back_inserter(models));
    }
    return models;
}

} // namespace Pellbrook::Day
