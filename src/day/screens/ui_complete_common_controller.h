#pragma once

#include "core/game.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Pellbrook {

class UIAcquired;
class UICompleteCommonGauge;
class UIRewardButton;

struct UICompleteCommonControllerFields {
    Ref<Button> _winButton;               ///< Pays the amount as it is.
    Ref<UIRewardButton> _winRewardButton; ///< Pays it times the gauge's factor, after an ad.
    Ref<Text> _titleText;
    Ref<Text> _amountText;
    ObjectRef _coin; ///< Where the flying coins land.
    Ref<Text> _coinText;
    Ref<Text> _winButtonText;
    Ref<Text> _rewardButtonText;
    Ref<UIAcquired> _acquired;
    Ref<UICompleteCommonGauge> _rewardGauge;
};

/// The result screen. It starts hidden, and each showing pays exactly once.
class UICompleteCommonController : public Authored<UICompleteCommonControllerFields> {
public:
    /// Ends, hidden again, when the coins are in the player's record. The caller saves it.
    Task<> ShowAsync(std::string title, int winMaterialNum);
    /// Paints the screen's pictures, a few a frame, while what comes before it plays: opened unreadied, it would paint
    /// its largest in its first frames.
    void ReadyAhead(std::string title);

    /// Adds the coins to the player's record, and shows them flying to the counter.
    Task<> GiveAndPlayMaterial(Vec3 fromPos, int winCoinNum);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void open(std::string title, int winMaterialNum);
    int multipliedAmount() const;
    Task<> claimAsync();
    bool acceptRewardClick();
    Task<> onRewardCloseAsync(bool isRewarded);

    bool _shouldClose = false;
    bool _isBusy = false; ///< A payment has begun.
    int _winCoinNum = 0;
};

} // namespace Pellbrook
