#pragma once

#include "core/level/day_data.h"
#include "core/level/level_controller_base.h"
#include "core/statemachine/simple_state_machine_async.h"
#include "engine/tasks/ready_ahead.h"

namespace Pellbrook::Day {

class DayTransition;

/// Plays the levels of one day record in order, restarting those that fail. It knows them only by the level contract.
class DayFlow : public Owner {
public:
    enum class State { Start, Level, LevelCompleted, LevelFailed, LevelTransition, Completed };

    /// `homeController` is the level that the first transition leaves; the flow never destroys it. `firstLevel`, from
    /// `ReadyFirstLevel`, is held until that level begins.
    DayFlow(DayDataPtr dayData, std::shared_ptr<DayCustomize> dayCustomize, Ref<DayTransition> dayTransition,
            Ref<LevelControllerBase> homeController, ReadiedModels firstLevel = {});

    /// Models what the day's first level shows, on a worker, while home shows before the flow begins.
    static ReadiedModels ReadyFirstLevel(const DayData& day, const DayCustomize& customize);
    ~DayFlow() override { Dispose(); }

    /// Each carries the level counter, which starts at 1 and counts every stage of a level.
    Subject<int> OnLevelStart;
    Subject<int> OnLevelComplete;
    Subject<int> OnLevelFailed;

    /// The flow begins at its next `Update`.
    void Start();
    /// Once a frame.
    void Update();
    bool IsCompleted() const { return _isCompleted; }

    /// Destroys the current level, and stops the flow.
    void Dispose();

private:
    struct TransitionInfo {
        Day::TransitionType TransitionType = Day::TransitionType::Immediately;
        float Duration = 0;
        bool IsTransitWithAds = false;
    };

    Task<> enterStart();
    void enterLevel();
    void updateLevel();
    Task<> enterLevelCompleted();
    Task<> enterLevelFailed();
    Task<> enterLevelTransition();
    void readyNextLevel();
    void readyScreensAhead();
    /// A level's template, and the customer it shows: its own, as a workshop's, or the day's if it is known yet.
    static std::vector<ObjectTemplate> modelsOf(const DayLevelData& level, const DayCustomize& day);

    const DayLevelData& currentEntry() const { return _dayData->DayLevels.at(_levelIndex); }

    DayDataPtr _dayData;
    std::shared_ptr<DayCustomize> _dayCustomize;
    SimpleStateMachineAsync<State> _stateMachine{Lifetime()};
    TransitionInfo _transitionInfo;
    Ref<LevelControllerBase> _levelController;
    Ref<LevelControllerBase> _homeController;
    Ref<DayTransition> _dayTransition;
    std::size_t _levelIndex = 0;
    /// The models of the level after the one that plays, readied as that one begins.
    ReadiedModels _readiedNextLevel;
    /// What was readied for the level that plays, which may show some of it only later, as a customer who walks in.
    ReadiedModels _readiedThisLevel;
    std::size_t _readiedIndex = 0;
    int _level = 1;
    bool _isCompleted = false;
};

} // namespace Pellbrook::Day
