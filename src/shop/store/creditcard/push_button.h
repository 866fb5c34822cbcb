#pragma once

#include "core/game.h"

namespace Pellbrook::ConvenienceStore::CreditCard {

/// A key of the terminal's keypad, as the keypad sees it.
class IPushButton {
public:
    virtual ~IPushButton() = default;

    Subject<Ref<IPushButton>> OnTouchDown;
    Subject<Ref<IPushButton>> OnTouchUp;
    bool IsControlled = false;

    /// Sinks and reports the press, when the terminal listens to it.
    virtual void OnPushEnter() = 0;
    /// Rises back.
    virtual void OnPushExit() = 0;
};

/// Lets one key at a time be held.
class PushBtnDirector : public Owner {
public:
    void Add(Ref<IPushButton> key);
    void AddRange(std::span<const Ref<IPushButton>> keys);

    void CheckBtn(Ref<IPushButton> key);
    static void ReleaseBtn(Ref<IPushButton> key);

private:
    std::vector<Ref<IPushButton>> _pushButtons;
};

} // namespace Pellbrook::ConvenienceStore::CreditCard
