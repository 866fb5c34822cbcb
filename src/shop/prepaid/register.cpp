/*
 * Fills the till's pockets, and shows what has been added to them since. Any change in a pocket
 * makes the till sum them all again and run the screen up to the new sum; `Value` follows when
 * that run ends.
 */
#include "shop/prepaid/register.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/prepaid/dollar_pocket.h"

namespace Pellbrook::Prepaid {
namespace {

constexpr float CountUpSeconds = 0.5f;

} // namespace

void Register::OnFirstFrame() {
    _amountBg->SetTint(_normal);
    SetText(0);
}

void Register::Init(const TotalMoneyData& data) {
    for (const std::optional<MoneyData>& slot : data.Dollers) {
        // An empty slot matches no pocket, so `slot` is set wherever one is found.
        const auto holdsKind = [&](const Ref<DollarPocket>& pocket) { return slot && pocket->IsMatch(slot->Kind); };
        if (const auto found = std::ranges::find_if(_dollarPockets, holdsKind); found != _dollarPockets.end()) {
            const Ref<DollarPocket> pocket = *found;
            pocket->AddRange(slot->Amount);
            // Comes after the filling, so that the starting money is left out: a $10 pocket that
            // goes from 4 to 6 pieces counts 2000 cents.
            pocket->SetInitialValue();
            pocket->OnChangeValue.Subscribe(this, [this] { OnChangeValue(); });
        }
    }
}

void Register::OnChangeValue() {
    Cents target = 0;
    for (const Ref<DollarPocket>& pocket : _dollarPockets) {
        target += pocket->SumAmount();
    }
    const Tween count = Tween::Value(this, _value, target, CountUpSeconds, [this](Cents cents) { SetText(cents); });
    // The target is a full sum, not a step, so it replaces the old value.
    count.OnComplete(this, [this, target] { _value = target; });
}

void Register::SetText(Cents cents) {
    _amount->SetText(DollarText(cents));
}

} // namespace Pellbrook::Prepaid
