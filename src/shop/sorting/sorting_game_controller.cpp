/*
 * Leads the level through one or two boards and then the customer's scene. Waking checks the
 * record and prepares the first board; starting launches a single flow, which lives as long as the
 * controller and sets the completed flag at its end. Both boards go through playBoard and share
 * one tutorial, whose hand is hidden by a task of its own running beside the game.
 */
#include "shop/sorting/sorting_game_controller.h"

#include "core/helpers/virtual_camera_extensions.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/pointer.h"
#include "engine/runtime/time.h"
#include "shop/sorting/customer_timeline.h"
#include "shop/sorting/sorting_main.h"
#include "shop/sorting/ui_tutorial.h"

namespace Pellbrook::Sorting {

void SortingGameController::OnAwake() {
    _sortingData = LevelDataAs<SortingData>();
    if (!_sortingData) {
        Raise("The level's record is no SortingData");
    }
    _uiTutorial->Initialize(_sortingData->Master1().TutorialSettings());
    _sortingMain1->Initialize(_mainCamera, _sortingData->Master1());
    _currentBoard = _sortingMain1;
}

void SortingGameController::OnStart() {
    _customerTimeline->Initialize(_sortingData->CustomerSettings());
    runAsync(Lifetime()).Forget();
}

Task<> SortingGameController::runAsync(CancellationToken ct) {
    co_await playBoard(_sortingMain1, ct);
    Ref<SortingMain> last = _sortingMain1;
    if (const std::optional<SortingGameMasterVO>& master2 = _sortingData->Master2()) {
        // The tutorial is shared, so it takes the second board's settings only when the first
        // board is done.
        _uiTutorial->Initialize(master2->TutorialSettings());
        _sortingMain2->Initialize(_mainCamera, *master2);
        _currentBoard = _sortingMain2;
        co_await VirtualCameraExtensions::BlendAsync(_sortingMain1->VirtualCamera(), _sortingMain2->VirtualCamera(),
                                                     BoardBlendSeconds)
            .FirstAsync(ct);
        co_await playBoard(_sortingMain2, ct);
        last = _sortingMain2;
    }
    // Done for levels of one stage too, as the second board is then still in the template with its
    // camera.
    _sortingMain1->VirtualCamera()->SetEnabled(false);
    _sortingMain2->VirtualCamera()->SetEnabled(false);

    // Subscribed before the scene plays, so that an early marker is heard. The item comes from the
    // board played last; if that board gives none, the marker has no effect.
    const Subscription pick = _customerTimeline->OnNotifyPickAsObservable().Subscribe(this, [this, last] {
        if (const Ref<SortingItem> item = last->PickCenterItem()) {
            _customerTimeline->Pick(item->Object());
        }
    });
    // Returns at once when the settings leave the customer out, and the level is then completed
    // straight away.
    co_await _customerTimeline->PlayTask(ct);
    pick.Dispose();
    _customerTimeline->Object()->SetActive(false);
    _isLevelCompleted = true;
}

Task<> SortingGameController::playBoard(Ref<SortingMain> board, CancellationToken ct) {
    ShowTutorial();
    co_await board->Run(ct);
    _uiTutorial->HideText();
    // A short rest after the board, before the camera moves on or the customer comes.
    co_await Delay(StagePause, ct);
}

void SortingGameController::ShowTutorial() {
    _uiTutorial->ShowText();
    _uiTutorial->ShowHand();
    // Not awaited: the player must be able to move items while the hand is still waiting for its
    // press.
    hideHandOnPress(Lifetime()).Forget();
}

Task<> SortingGameController::hideHandOnPress(CancellationToken ct) {
    co_await TriggerHideTutorialAsync(ct);
    _uiTutorial->HideHand();
}

Task<> SortingGameController::TriggerHideTutorialAsync(CancellationToken ct) {
    // A press counts once it has been held a moment; a quicker one is dropped and the wait begins again.
    while (true) {
        co_await WaitUntil([] { return Pointer::WentDown(); }, ct);
        const double pressedAt = Time::Now();
        bool isReleased = Pointer::WentUp();
        // At 16 milliseconds a frame, a press has to last two more frames, as 0.016 is still under
        // 0.02 and 0.032 is not. A release seen in either frame drops it.
        while (!isReleased && Time::Now() - pressedAt < HandHidingPress) {
            co_await NextFrame(ct);
            isReleased = Pointer::WentUp();
        }
        if (!isReleased) {
            co_return;
        }
    }
}

} // namespace Pellbrook::Sorting
