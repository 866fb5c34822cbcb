#pragma once

#include "shop/store/pos/money_kind.h"

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Pellbrook::ConvenienceStore::Pos {

struct PosDisplayFields {
    /// Tinted by the mode.
    Ref<Image> _displayColor;
    Color _payColor;
    Color _changeColor;
    Ref<Text> _text;
    /// The label that says the amount is change; shown only then.
    Ref<Text> _change;
};

/// The till's display: a dollar amount that counts to each new value.
class PosDisplay : public Authored<PosDisplayFields> {
public:
    static constexpr const char* Format = "${}";
    /// The most dollars that the screen is made to show: two figures at their full size.
    static constexpr int LargestAmount = 99;

    /// What it stands at; it changes at once. What it shows follows.
    int Amount = 0;
    /// What it shows.
    std::unique_ptr<ReactiveProperty<int>> Money;

    /// In the pay colour, stopping a count that runs.
    void Init(int value);
    void SetChangeMode();
    void AddMoney(int value);
    /// Nothing for what is no bill.
    void SubtractMoney(MoneyKind kind);

private:
    void OnValuechanged(int value);

    Subscription MoneyDisposable;
    Tween ValueTo;
};

} // namespace Pellbrook::ConvenienceStore::Pos
