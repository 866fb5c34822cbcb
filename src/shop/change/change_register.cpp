/*
 * Keeps the change due in two forms: InnerValue is exact and changes as soon as the tray reports a
 * total, while ChangeAmount drives the display and follows by a tween. Init must set both before
 * bills are dragged, since the pockets ask IsOverAmount during a drag.
 */
#include "shop/change/change_register.h"

#include "core/localization/localization_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/change/change_dollar_pocket.h"
#include "shop/change/change_money.h"
#include "shop/store/money_drag_tutorial.h"

namespace Pellbrook::Change {
namespace {

constexpr float CountDownSeconds = 0.5f;

} // namespace

void ChangeRegister::OnCreate() {
    _amountBg->SetTint(_normal);
    _amountTitle->SetText(Localize("CHANGE_TITLE"));
    ChangeAmount.Subscribe(this, [this](Cents cents) { _amount->SetText(Prepaid::DollarText(cents)); });
    _changeMoney->OnChangeAmount.Subscribe(this, [this](Cents total) { countDown(total); });
    _touchDirector.emplace(_camera);
}

void ChangeRegister::Init(Cents changeAmount, const TotalMoneyData& data) {
    TargetAmount = changeAmount;
    InnerValue = changeAmount;
    ChangeAmount.Set(changeAmount);
    for (const Ref<ChangeDollarPocket>& pocket : _dollarPockets) {
        if (data.Lists(pocket->Kind())) {
            pocket->ChangeChecker = {this, *this};
        }
    }
    // Comes after the checkers are set, as a touched pocket consults its checker once its bill is
    // over the tray.
    _touchDirector->Add({_dollarPockets.begin(), _dollarPockets.end()});
    ShowTutorial();
}

void ChangeRegister::ShowTutorial() {
    // The largest bill that still fits; counted down by index, as the bills are listed smallest first.
    for (std::size_t index = Prepaid::BillKinds.size(); index-- > 0;) {
        const MoneyKind kind = Prepaid::BillKinds[index];
        if (!IsOverAmount(kind)) {
            _tutorial->Show(Prepaid::BillIndex(kind));
            return;
        }
    }
    // Reached when even the smallest bill is too much, as when nothing is due any more.
    _tutorial->Hide();
}

void ChangeRegister::ShowSuccess() {
    _amountBg->SetTint(_success);
}

bool ChangeRegister::IsOverAmount(MoneyKind kind) const {
    // An exact fit is allowed: with $50 due a $50 bill is accepted, with $49 due it is refused.
    return Prepaid::MoneyAmountCalculator::Sum(kind, 1) > InnerValue;
}

void ChangeRegister::countDown(Cents totalOnTray) {
    // Worked out from the full total rather than by subtracting one bill, so a repeated report
    // does no harm. With 2000 due and 500 on the tray, 1500 remains.
    InnerValue = TargetAmount - totalOnTray;
    ShowTutorial();
    // Two running tweens would both write to the display. The new one starts from the amount shown
    // at this moment, so the number does not jump.
    _countDown.Kill();
    _countDown =
        Tween::Value(this, Value(), InnerValue, CountDownSeconds, [this](Cents cents) { ChangeAmount.Set(cents); });
}

} // namespace Pellbrook::Change
