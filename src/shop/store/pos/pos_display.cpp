/*
 * Keeps two numbers: `Amount`, which takes a change at once, and `Money`, which a tween moves and
 * whose subscription redraws the text. `Init` must come first, because it creates `Money`.
 */
#include "shop/store/pos/pos_display.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Pellbrook::ConvenienceStore::Pos {
namespace {

constexpr float CountSeconds = 0.25f;

} // namespace

void PosDisplay::Init(int value) {
    _displayColor->SetTint(_payColor);
    _change->Object()->SetActive(false);
    MoneyDisposable.Dispose();
    // A running count writes through `Money`, so left alive it would drive the new property away
    // from `value`.
    ValueTo.Kill();
    Money = std::make_unique<ReactiveProperty<int>>(value);
    Amount = value;
    MoneyDisposable = Money->Subscribe(this, [this](int shown) { OnValuechanged(shown); });
}

void PosDisplay::SetChangeMode() {
    _displayColor->SetTint(_changeColor);
    _change->Object()->SetActive(true);
}

void PosDisplay::AddMoney(int value) {
    const int from = Money->Value();
    Amount += value;
    ValueTo = Tween::Value<int>(this, from, from + value, CountSeconds, [this](int shown) {
                  Money->Set(shown);
              }).Eased(Ease::Linear);
}

void PosDisplay::SubtractMoney(MoneyKind kind) {
    if (const std::optional<int> value = FaceValue(kind)) {
        AddMoney(-*value);
    }
}

void PosDisplay::OnValuechanged(int value) {
    // A negative number is drawn as zero: −3 shows "$0", while `Money` itself keeps −3.
    _text->SetText(fmt::format(Format, std::max(value, 0)));
}

} // namespace Pellbrook::ConvenienceStore::Pos
