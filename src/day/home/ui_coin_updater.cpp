/*
 * Writes the balance and the income to their labels every frame, except while a count started by
 * PlayCoinText is running.
 */
#include "day/home/ui_coin_updater.h"

#include "core/localization/localization_manager.h"
#include "core/localization/number_text.h"
#include "core/save/player_data.h"
#include "day/earning_system.h"
#include "engine/ui/text.h"

namespace Pellbrook::Day {
namespace {

constexpr float CountSeconds = 0.7f;

} // namespace

void UICoinUpdater::PlayCoinText(int before, int after) {
    // Two counts at once would both write to the same text.
    _count.Kill();
    _count = Tween::Value(this, before, after, CountSeconds, [this](int coins) { showCoins(coins); });
}

void UICoinUpdater::refresh() {
    if (_count.IsAlive()) {
        return;
    }
    showCoins(PlayerData::Data().CoinCount);
    const int hundredths = EarningSystem::Calc100xRevenuePerSec();
    // The rate is in hundredths, so 250 means 2.5 coins a second; at 0 the label is hidden.
    if (hundredths > 0) {
        _coinPerSecText->SetText(fmt::format("{}/{}", LocalizeHundredths(hundredths), Localize("COMMON_SEC")));
    }
    _coinPerSecText->Object()->SetActive(hundredths > 0);
}

void UICoinUpdater::showCoins(int coins) {
    _coinText->SetText(std::to_string(coins));
}

} // namespace Pellbrook::Day
