/*
 * Shows the upgrade kinds and carries out their purchase. Levels, costs and coins are read afresh
 * from the player data, and OnUpdate redraws the buttons in each frame that is not busy, so a new
 * balance shows by itself. A press comes back through the callbacks set in OnCreate, raises the
 * level, and ends in revealAsync, which keeps the screen busy while the camera looks at the
 * upgrade. That last step needs the references stored by Setup.
 */
#include "day/upgrade/ui_upgrade.h"

#include "core/helpers/animator_extensions.h"
#include "core/localization/localization_manager.h"
#include "core/save/player_data.h"
#include "day/day_camera.h"
#include "day/decorations/decoration_system.h"
#include "day/earning_system.h"
#include "day/home/ui_coin_updater.h"
#include "day/upgrade/ui_upgrade_button.h"
#include "engine/base/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook {
namespace {

using Day::EarningSystem;
using Upgrade::AdapterOf;
using Upgrade::UpgradeType;

constexpr std::array Kinds{UpgradeType::Equipment, UpgradeType::Staff, UpgradeType::Attracting};
constexpr float RevealSeconds = 1;
constexpr int FirstUpgradeDay = 2;

int levelOf(UpgradeType type) {
    return AdapterOf(type).GetCurrentLevel();
}

int costOf(UpgradeType type) {
    return EarningSystem::CalcCost(type, levelOf(type));
}

bool isAtTop(UpgradeType type) {
    return levelOf(type) >= EarningSystem::CalcMaxLevel(type);
}

// A kind at its top level takes part in the cheapest cost, and can so keep the others from being offered.
std::optional<UpgradeType> findFreeOffer(int balance) {
    // Both must hold: the remote switch is 1 and it is this one day. On other days the switch
    // changes nothing.
    if (RemoteConfigManager::LoadRemoteData().DisableFirstUpgradeReward == 1 &&
        PlayerData::Data().CurrentDay == FirstUpgradeDay) {
        return std::nullopt;
    }
    // With a projection, `min` returns the kind and not its cost, so costOf is applied once more.
    const int minCost = costOf(std::ranges::min(Kinds, {}, costOf));
    for (const UpgradeType type : Kinds) {
        // With costs of 100, 80 and 80 and a balance of 50, Staff is offered: it is the first of
        // the cheapest in the order of Kinds. With a balance of 80 nothing is offered, as the
        // player can pay.
        if (balance < minCost && costOf(type) == minCost && !isAtTop(type)) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace

void UIUpgrade::Setup(Ref<Day::DecorationSystem> decorationSystem, Ref<Day::DayCamera> dayCamera) {
    _decorationSystem = decorationSystem;
    _dayCamera = dayCamera;
}

Task<> UIUpgrade::ShowAsync(bool isDayStart, int day) {
    SetBusy(true);
    // Decided once for each showing, from the level at its start; RefreshButtons hides the hint
    // when a level has risen.
    _isTutorial = levelOf(UpgradeType::Equipment) == 1;
    _tutorial->SetActive(false);
    _notEnoughAnimator->Object()->SetActive(false);
    _dayStartButton->Object()->SetActive(isDayStart);
    _dayStartText->SetText(FormatText(Localize("COMMON_START_DAY"), day));
    _backButton->Object()->SetActive(!isDayStart);
    Object()->SetActive(true);
    // Still true from the last time the player left; the polling caller would close the screen at
    // once.
    CanClose = false;
    RefreshButtons();
    co_await playAnimationAsync("Show");
    _tutorial->SetActive(_isTutorial);
    SetBusy(false);
}

Task<> UIUpgrade::HideAsync() {
    SetBusy(true);
    for (const UpgradeType type : Kinds) {
        // A wait for an ad must not outlast the screen that asked for it.
        ButtonOf(type)->CancelIfNeed();
    }
    co_await playAnimationAsync("Hide");
    Hide();
    SetBusy(false);
}

void UIUpgrade::Hide() {
    Object()->SetActive(false);
}

void UIUpgrade::RefreshButtons() {
    const int balance = PlayerData::Data().CoinCount;
    const std::optional<UpgradeType> offered = findFreeOffer(balance);
    for (const UpgradeType type : Kinds) {
        const bool isReward = type == offered;
        // The offered kind is active although the coins do not cover it. Its top level needs no
        // test here, since findFreeOffer has already ruled it out.
        const bool isActive = isReward || (balance >= costOf(type) && !isAtTop(type));
        ButtonOf(type)->Refresh(isReward, levelOf(type), EarningSystem::CalcMaxLevel(type), costOf(type), isActive);
        if (_isTutorial && levelOf(type) > 1) {
            _tutorial->SetActive(false);
        }
    }
}

void UIUpgrade::SetBusy(bool isBusy) {
    _isBusy = isBusy;
    for (const UpgradeType type : Kinds) {
        ButtonOf(type)->IsBusy = isBusy;
    }
}

Ref<UIUpgradeButton> UIUpgrade::ButtonOf(UpgradeType type) const {
    // The order must match the enum's: Equipment is 0, Staff 1 and Attracting 2. A value beyond
    // these makes `at` throw.
    return std::array{_equipmentButton, _staffButton, _attractingButton}.at(static_cast<std::size_t>(type));
}

void UIUpgrade::OnCreate() {
    _backButton->OnClick.Subscribe(this, [this] { onBackClick(); });
    _dayStartButton->OnClick.Subscribe(this, [this] { onBackClick(); });
    for (const UpgradeType type : Kinds) {
        ButtonOf(type)->Setup(
            AdapterOf(type).GetLogName(), [this, type] { onUpgradeClick(type); },
            [this, type] { onUpgradeRewarded(type); });
    }
}

void UIUpgrade::OnUpdate() {
    if (!_isBusy) {
        RefreshButtons();
    }
}

void UIUpgrade::onBackClick() {
    if (!_isBusy) {
        CanClose = true;
    }
}

void UIUpgrade::onUpgradeClick(UpgradeType type) {
    if (isAtTop(type)) {
        return;
    }
    // Read before the level rises, because costOf then gives the price of the next step.
    const int cost = costOf(type);
    const int before = PlayerData::Data().CoinCount;
    if (before < cost) {
        _notEnoughAnimator->Object()->SetActive(true);
        _notEnoughAnimator->Play("Play");
        return;
    }
    const IAdapter& adapter = AdapterOf(type);
    // The coins go before the level, because the save inside IncrementLevelAndSave writes both.
    PlayerData::Data().AddCoins(-cost);
    adapter.IncrementLevelAndSave();
    AnalyticsManager::Instance().LogReduceMoney(cost, adapter.GetLogName());
    adapter.LogUpgrade(levelOf(type));
    _coinUpdater->PlayCoinText(before, PlayerData::Data().CoinCount);
    revealAsync(type).Forget();
}

void UIUpgrade::onUpgradeRewarded(UpgradeType type) {
    if (isAtTop(type)) {
        return;
    }
    AdapterOf(type).IncrementLevelAndSave();
    AdapterOf(type).LogUpgrade(levelOf(type));
    revealAsync(type).Forget();
}

Task<> UIUpgrade::revealAsync(UpgradeType type) {
    // Comes before the busy state, in which OnUpdate no longer refreshes; the new level and price
    // would otherwise appear only after the reveal.
    RefreshButtons();
    SetBusy(true);
    _decorationSystem->ShowUpgrade(type, levelOf(type));
    _dayCamera->LookTarget(_decorationSystem->GetPosition(type, levelOf(type)));
    co_await Delay(RevealSeconds);
    SetBusy(false);
}

Task<> UIUpgrade::playAnimationAsync(std::string stateName) {
    return AnimatorExtensions::PlayAsync(_animator, std::move(stateName));
}

} // namespace Pellbrook
