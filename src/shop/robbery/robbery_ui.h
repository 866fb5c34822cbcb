#pragma once

#include "shop/robbery/coin_group.h"
#include "shop/robbery/get_back_group.h"

namespace Engine {
class Button;
class Canvas;
} // namespace Engine

namespace Pellbrook {
class UIAcquired;
}

namespace Pellbrook::Robbery {

struct UIFields {
    Ref<Canvas> _canvas;
    Ref<Robbery::CoinGroup> _coinGroup;
    Ref<Button> _resistButton;
    Ref<RewardButton> _reportButton;
    Ref<Robbery::GetBackGroup> _getBackGroup;
    Ref<UIAcquired> _uiAcquired; ///< The coins that come back.
    /// Catches every touch while it is on: taps made while the answers grow reach neither.
    ObjectRef _inputShield;
};

/// The robbery screen: the coin counter, the two answers and the get-back offer.
class UI : public Authored<UIFields> {
public:
    static constexpr const char* LogNameReport = "robber_report";
    static constexpr float DepositSeconds = 0.5f;

    void Show();
    void Hide();
    void HideButtons();
    /// The answers grow from nothing in `seconds`; ends when they take taps.
    Task<> ShowButtonsTask(float seconds, CancellationToken ct = {});

    Observable<> OnClickResistButtonAsObservable() const;
    /// One event for each report ad watched to its reward.
    Observable<> OnClickReportButtonWithRewardAsObservable() const { return _reportButton->OnRewardedAsObservable(); }

    /// Coins burst out and fly to the counter, which then counts up to the saved coins.
    Task<> DepositCoinTask(CancellationToken ct = {});

    const Ref<Robbery::CoinGroup>& CoinGroup() const { return _coinGroup; }
    const Ref<Robbery::GetBackGroup>& GetBackGroup() const { return _getBackGroup; }
    const Ref<RewardButton>& ReportButton() const { return _reportButton; }
    const Ref<Button>& ResistButton() const { return _resistButton; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { _reportButton->Initialize(LogNameReport); }

    Vec3 _resistScale{1};
    Vec3 _reportScale{1};
};

} // namespace Pellbrook::Robbery
