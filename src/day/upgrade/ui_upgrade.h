#pragma once

#include "core/game.h"
#include "day/upgrade/upgrade_adapters.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Pellbrook {

namespace Day {
class DayCamera;
class DecorationSystem;
class UICoinUpdater;
} // namespace Day

class UIUpgradeButton;

struct UIUpgradeFields {
    Ref<UIUpgradeButton> _equipmentButton;
    Ref<UIUpgradeButton> _staffButton;
    Ref<UIUpgradeButton> _attractingButton;
    Ref<Button> _backButton;
    Ref<Animator> _notEnoughAnimator; ///< With the state "Play".
    Ref<Animator> _animator;          ///< With the states "Show" and "Hide".
    Ref<Day::UICoinUpdater> _coinUpdater;
    ObjectRef _tutorial;
    Ref<Button> _dayStartButton;
    Ref<Text> _dayStartText;
};

/// The screen on which the player raises the station's three kinds of upgrade, for coins or for an ad.
/// It never closes by itself: its caller polls `CanClose`, and calls `HideAsync`.
class UIUpgrade : public Authored<UIUpgradeFields> {
public:
    using IAdapter = Upgrade::IAdapter;
    using UpgradeType = Upgrade::UpgradeType;

    /// The player has asked to leave.
    bool CanClose = false;

    /// Before it is first shown.
    void Setup(Ref<Day::DecorationSystem> decorationSystem, Ref<Day::DayCamera> dayCamera);

    /// Ends when it is open. At the start of a day its way out is a button that starts `day`, else a back button.
    Task<> ShowAsync(bool isDayStart, int day);
    Task<> HideAsync();
    void Hide();

    /// Works out what each kind shows. An ad is offered for the cheapest step of all, when the player cannot pay it.
    void RefreshButtons();

    /// While it is busy it shows no change of the balance, and drops every press.
    void SetBusy(bool isBusy);
    bool IsBusy() const { return _isBusy; }

    Ref<UIUpgradeButton> ButtonOf(UpgradeType type) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void onBackClick();
    void onUpgradeClick(UpgradeType type);
    void onUpgradeRewarded(UpgradeType type);
    Task<> revealAsync(UpgradeType type);
    Task<> playAnimationAsync(std::string stateName);

    Ref<Day::DecorationSystem> _decorationSystem;
    Ref<Day::DayCamera> _dayCamera;
    bool _isBusy = false;
    bool _isTutorial = false;
};

} // namespace Pellbrook
