#pragma once

#include "core/level/level_controller_base.h"
#include "shop/sorting/sorting_data.h"

namespace Pellbrook::Sorting {

class CustomerTimeline;
class SortingMain;
class UITutorial;

struct SortingGameControllerFields {
    /// The level's camera, through which both boards are played.
    Ref<Camera> _mainCamera;
    Ref<UITutorial> _uiTutorial;
    Ref<SortingMain> _sortingMain1;
    /// In the template also for levels of one stage.
    Ref<SortingMain> _sortingMain2;
    Ref<CustomerTimeline> _customerTimeline;
};

/// The player tidies one shelf board, or two one after the other; then a customer may come and take an item.
class SortingGameController : public Authored<SortingGameControllerFields, LevelControllerBase> {
public:
    static constexpr float StagePause = 0.2f;
    static constexpr float BoardBlendSeconds = 0.5f;
    /// A press held this long hides the hand.
    static constexpr float HandHidingPress = 0.02f;

    bool IsLevelCompleted() const override { return _isLevelCompleted; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    void OnAwake() override;
    void OnStart() override;

    void ShowTutorial();
    /// One event at the first press held for `HandHidingPress`.
    Task<> TriggerHideTutorialAsync(CancellationToken ct);

    /// The board being played.
    Ref<SortingMain> CurrentBoard() const { return _currentBoard; }

private:
    Task<> runAsync(CancellationToken ct);
    Task<> playBoard(Ref<SortingMain> board, CancellationToken ct);
    Task<> hideHandOnPress(CancellationToken ct);

    std::shared_ptr<const SortingData> _sortingData;
    Ref<SortingMain> _currentBoard;
    bool _isLevelCompleted = false;
};

} // namespace Pellbrook::Sorting
