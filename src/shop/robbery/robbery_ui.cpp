/*
 * Holds the robbery screen together: it switches the canvas, grows the two answer buttons behind
 * an input shield, and plays the return of the coins. The buttons' authored scales are read on
 * creation and serve as the targets whenever the buttons grow.
 */
#include "shop/robbery/robbery_ui.h"

#include "core/save/player_data.h"
#include "day/screens/ui_acquired.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Pellbrook::Robbery {

void UI::OnCreate() {
    // Must be read before ShowButtonsTask sets the scales to 0, or the buttons would have no size
    // to grow back to.
    _resistScale = _resistButton->Object()->LocalScale();
    _reportScale = _reportButton->Object()->LocalScale();
    _inputShield->SetActive(false);
}

void UI::Show() {
    _canvas->SetEnabled(true);
}

void UI::Hide() {
    _canvas->SetEnabled(false);
}

void UI::HideButtons() {
    _resistButton->Object()->SetActive(false);
    _reportButton->Object()->SetActive(false);
}

Task<> UI::ShowButtonsTask(float seconds, CancellationToken ct) {
    const ObjectRef resist = _resistButton->Object();
    const ObjectRef report = _reportButton->Object();
    resist->SetActive(true);
    report->SetActive(true);
    resist->SetLocalScale(0);
    report->SetLocalScale(0);
    _inputShield->SetActive(true);
    try {
        co_await WhenAll(Tween::Scale(resist, _resistScale, seconds).AsTask(ct),
                         Tween::Scale(report, _reportScale, seconds).AsTask(ct));
    } catch (const Cancelled&) {
        // A shield left on after a cancellation would go on swallowing touches.
        _inputShield->SetActive(false);
        throw;
    }
    _inputShield->SetActive(false);
}

Observable<> UI::OnClickResistButtonAsObservable() const {
    return _resistButton->OnClick;
}

Task<> UI::DepositCoinTask(CancellationToken ct) {
    // The counter starts to climb after the burst has arrived, so the number follows the coins.
    co_await _uiAcquired->PlayAsync(_uiAcquired->Object()->Position(), _coinGroup->CoinPosition(), ct);
    UIAcquired::PlayHaptic(ct);
    const Ref<Robbery::CoinGroup> coins = _coinGroup;
    // The target is the saved number at this moment, not the one at the start: a counter at 50
    // with 180 saved climbs to 180, including what was earned meanwhile.
    co_await Tween::Value<int>(coins, coins->Value(), PlayerData::Data().CoinCount, DepositSeconds, [coins](int value) {
        coins->SetValue(value);
    }).AsTask(ct);
}

} // namespace Pellbrook::Robbery
