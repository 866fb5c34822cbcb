/*
 * Fills the card terminal's texts and fades the colour of its amount line. The shown text is the
 * only store of the amount: SetValue writes it and ToInt parses it back. A text whose key is set
 * comes from the localization table instead of the argument.
 */
#include "shop/store/creditcard/amount_text.h"

#include "core/localization/localization_manager.h"
#include "engine/runtime/time.h"
#include "engine/ui/text.h"

#include <charconv>

namespace Pellbrook::ConvenienceStore::CreditCard {
namespace {

constexpr float ColorStepSeconds = 0.01f;

std::string Dollars(std::span<const char> digits) {
    std::string text = "$";
    for (const char digit : digits) {
        // Empty slots may stand anywhere: '1', '\0', '5' gives "$15", and no digits at all give
        // "$".
        if (digit != '\0') {
            text += digit;
        }
    }
    return text;
}

} // namespace

void AmountText::Init(const std::string& title, std::span<const char> amount) {
    _title->SetText(_key.empty() ? title : Localize(_key));
    _value->SetText(Dollars(amount));
    _title->SetTint(_defaultColor);
    _value->SetTint(_defaultColor);
    for (const Ref<Text>& part : {_title, _separator, _value}) {
        part->Object()->SetActive(true);
    }
}

void AmountText::Hide() {
    for (const Ref<Text>& part : {_title, _separator, _value}) {
        part->Object()->SetActive(false);
    }
}

void AmountText::SetValue(std::span<const char> numStr) {
    _value->SetText(Dollars(numStr));
}

int AmountText::ToInt() const {
    const std::string& text = _value->GetText();
    int value = 0;
    if (text.size() < 2) {
        return 0;
    }
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + 1, end, value);
    // The whole rest after the "$" must be a number that fits an int, so "$125" gives 125, while a
    // stray character or an overflow gives 0. A result of 0 can therefore also mean a real "$0".
    return error == std::errc{} && stop == end ? value : 0;
}

void AmountText::SetColor(Color color) {
    for (const Ref<Text>& part : {_title, _separator, _value}) {
        part->SetTint(color);
    }
}

Task<> AmountText::ChangeColor(Color from, Color to, float duration) {
    // The loop can end before the target colour is reached, so the callers set it afterwards. A
    // duration of 0 skips the loop and its division.
    for (float time = 0; time < duration; time += Time::Delta()) {
        SetColor(Lerp(from, to, std::clamp(time / duration, 0.0f, 1.0f)));
        co_await Delay(ColorStepSeconds);
    }
}

Task<> AmountText::ChangeColorFaild(float duration) {
    // This fade starts from the default colour whatever is shown now; the two below start from the
    // amount's current tint.
    co_await ChangeColor(_defaultColor, _faildColor, duration);
    SetColor(_faildColor);
}

Task<> AmountText::ChangeColorDefault(float duration) {
    co_await ChangeColor(_value->Tint(), _defaultColor, duration);
    SetColor(_defaultColor);
}

Task<> AmountText::ChangeColorSuccess(float duration) {
    co_await ChangeColor(_value->Tint(), _successColor, duration);
    SetColor(_successColor);
}

void SuccessText::Init(const std::string& text) {
    if (Key.empty()) {
        Text->SetText(text);
        return;
    }
    std::string localized = Localize(Key);
    // Only the first space is replaced, so three words become one above two. A text that begins
    // with a space is left unbroken.
    if (const std::size_t space = localized.find(' '); space != std::string::npos && space > 0) {
        localized[space] = '\n';
    }
    Text->SetText(localized);
}

void SuccessText::Show() {
    Text->Object()->SetActive(true);
}

void EnterText::Init(const std::string& text) {
    Text->SetText(Key.empty() ? text : Localize(Key));
}

} // namespace Pellbrook::ConvenienceStore::CreditCard
