#include "day/level_debug.h"

#include "core/level/evaluation.h"
#include "core/level/global_object_manager.h"
#include "day/screens/ui_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace Pellbrook {
namespace {

constexpr int TrialCoins = 100;
constexpr const char* ResultTitle = "Good Service";

// What the level handed on would outlive the scene, and stand in the way of the next round.
void reloadScene() {
    GlobalObjectManager::Instance().DestroyAll();
    Scene::Load(Scene::LoadedName());
}

} // namespace

void LevelDebug::OnCreate() {
    _levelController->Wake(_levelData, std::make_shared<Day::DayCustomize>());
}

void LevelDebug::OnFirstFrame() {
    UIManager::GetInGameBuilder().SetDay(1).Show();
    Evaluation::DayStart();
    _levelController->Begin();
    // As a day does for its last level: the result screen is painted while the level plays.
    UIManager::UICompleteCommonController()->ReadyAhead(ResultTitle);
}

void LevelDebug::OnUpdate() {
    if (_levelController->IsProceedLevelInternallyRequested()) {
        proceedInternally();
    }
    if (_levelController->IsFailLevelInternallyRequested()) {
        _levelController->OnCompleteFailLevelInternally();
    }
    if (!_isCompleted && _levelController->IsLevelCompleted()) {
        _isCompleted = true;
        showResultAsync().Forget();
    }
    if (!_isFailed && _levelController->IsLevelFailed()) {
        _isFailed = true;
        showFailureAsync().Forget();
    }
}

// No transition is played, but the next stage cannot be played through the last one's camera.
void LevelDebug::proceedInternally() {
    const Ref<Camera> previous = _levelController->GetMainCamera();
    const Ref<Camera> next = _levelController->GetProceedLevelInternallyTransitionData()->NextCamera;
    if (next) {
        previous->SetEnabled(false);
        next->SetEnabled(true);
    }
    _levelController->OnCompleteProceedLevelInternally();
}

Task<> LevelDebug::showResultAsync() {
    UIManager::GetUIConfetti()->PlayBig();
    co_await UIManager::UICompleteCommonController()->ShowAsync(ResultTitle, TrialCoins);
    reloadScene();
}

Task<> LevelDebug::showFailureAsync() {
    co_await UIManager::UILevelFailedController()->ShowAsync();
    reloadScene();
}

} // namespace Pellbrook
