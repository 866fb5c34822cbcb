/*
 * Keeps the list of keys and routes their touches, using each key's IsControlled flag as the
 * shared record of what is held.
 */
#include "shop/store/creditcard/push_button.h"

namespace Pellbrook::ConvenienceStore::CreditCard {

void PushBtnDirector::Add(Ref<IPushButton> key) {
    _pushButtons.push_back(key);
    key->OnTouchDown.Subscribe(this, [this](Ref<IPushButton> pressed) { CheckBtn(pressed); });
    key->OnTouchUp.Subscribe(this, [](Ref<IPushButton> released) { ReleaseBtn(released); });
}

void PushBtnDirector::AddRange(std::span<const Ref<IPushButton>> keys) {
    for (const Ref<IPushButton>& key : keys) {
        Add(key);
    }
}

void PushBtnDirector::CheckBtn(Ref<IPushButton> key) {
    // A second key touched while one is held is ignored, not queued; it must be touched again
    // after the release.
    const bool isAnyHeld = std::ranges::any_of(_pushButtons, [](const auto& held) { return held->IsControlled; });
    if (isAnyHeld || key->IsControlled) {
        return;
    }
    key->IsControlled = true;
    key->OnPushEnter();
}

void PushBtnDirector::ReleaseBtn(Ref<IPushButton> key) {
    // A key whose touch was refused also reports its release, which must not move it.
    if (key->IsControlled) {
        key->IsControlled = false;
        key->OnPushExit();
    }
}

} // namespace Pellbrook::ConvenienceStore::CreditCard
