/*
 * Runs one click loop for the button's lifetime. Each click is put to `_onClick`; an accepted one
 * waits for an ad if none is ready, shows it and reports the outcome. The loop listens for the
 * next click only after that, so there is never a second wait or ad at once. CancelIfNeed reaches
 * a wait through `_isCancelled`, which the wait polls.
 */
#include "day/screens/ui_reward_button.h"

#include "core/helpers/when_any_with_cancellation.h"
#include "engine/ui/button.h"
#include "services/ads/ad_manager.h"

namespace Pellbrook {
namespace {

bool isAdReady() {
    return AdManager::Instance().IsRewardReady();
}

Task<Unit> until(std::function<bool()> condition, CancellationToken ct) {
    co_await WaitUntil(std::move(condition), ct);
    co_return {};
}

} // namespace

void UIRewardButton::Setup(std::string logName, std::function<bool()> onClick,
                           std::function<void(bool)> onRewardClose) {
    // A second loop would handle every click twice.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    LogName = std::move(logName);
    _onClick = std::move(onClick);
    _onRewardClose = std::move(onRewardClose);
    runLoopTask(Lifetime()).Forget();
}

void UIRewardButton::CancelIfNeed() {
    _isCancelled = true;
    _loading->SetActive(false);
    SetInteractive(true);
}

bool UIRewardButton::Interactive() const {
    return _button->IsInteractable();
}

void UIRewardButton::SetInteractive(bool isInteractive) {
    _button->SetInteractable(isInteractive);
}

void UIRewardButton::OnCreate() {
    _loading->SetActive(false);
}

Task<> UIRewardButton::runLoopTask(CancellationToken ct) {
    while (!ct.IsCancelled()) {
        co_await _button->OnClick.FirstAsync(ct);
        // The order matters: a refused click must neither wait nor show an ad.
        if (_onClick() && (isAdReady() || co_await waitForAdAsync(ct))) {
            co_await showAdAsync();
        }
    }
}

Task<bool> UIRewardButton::waitForAdAsync(CancellationToken ct) {
    // CancelIfNeed sets this even when nothing is waiting, and a leftover true would end the new
    // wait at once.
    _isCancelled = false;
    _loading->SetActive(true);
    SetInteractive(false);
    _isLoading = true;
    co_await WhenAnyWithCancellation(
        [](CancellationToken race) { return until(isAdReady, race); },
        [this](CancellationToken race) { return until([this] { return _isCancelled; }, race); }, ct);
    _isLoading = false;
    // A race that `ct` has ended looks as if the ad had won.
    co_return !_isCancelled && !ct.IsCancelled() && !Object()->IsBeingDestroyed();
}

Task<> UIRewardButton::showAdAsync() {
    _isShowingAd = true;
    const bool isRewarded = co_await AdManager::Instance().ShowRewardAsync(LogName);
    _isShowingAd = false;
    // A wait that found an ad leaves the loading sign up and the button off, so both are settled
    // here. After a reward the button stays off until CancelIfNeed or SetInteractive switches it
    // on.
    _loading->SetActive(false);
    SetInteractive(!isRewarded);
    if (_onRewardClose) {
        _onRewardClose(isRewarded);
    }
}

} // namespace Pellbrook
