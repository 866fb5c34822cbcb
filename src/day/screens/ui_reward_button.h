#pragma once

#include "core/game.h"

namespace Engine {
class Button;
}

namespace Pellbrook {

struct UIRewardButtonFields {
    Ref<Button> _button;
    ObjectRef _loading; ///< Shown while it waits for an ad.
};

/// A button that shows a rewarded ad, as soon as one is ready, and reports whether it was watched. It gives nothing
/// itself.
class UIRewardButton : public Authored<UIRewardButtonFields> {
public:
    /// The ad's placement.
    std::string LogName;

    /// Only the first call counts. A click counts when `onClick` says so; `onRewardClose` hears after each ad whether
    /// the reward was earned. An earned reward leaves the button switched off.
    void Setup(std::string logName, std::function<bool()> onClick, std::function<void(bool)> onRewardClose);

    /// Ends a wait for an ad, without a report, and switches the button on. An ad that is showing goes on.
    void CancelIfNeed();

    /// It waits for an ad to become ready.
    bool IsLoading() const { return _isLoading; }
    /// Its ad has begun and has not been reported yet. A screen must take no other answer meanwhile.
    bool IsShowingAd() const { return _isShowingAd; }

    bool Interactive() const;
    void SetInteractive(bool isInteractive);

private:
    void OnCreate() override;

    Task<> runLoopTask(CancellationToken ct);
    /// False when the wait was called off.
    Task<bool> waitForAdAsync(CancellationToken ct);
    Task<> showAdAsync();

    std::function<bool()> _onClick;
    std::function<void(bool)> _onRewardClose;
    bool _isInitialized = false;
    bool _isLoading = false;
    bool _isCancelled = false;
    bool _isShowingAd = false;
};

} // namespace Pellbrook
