#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Pellbrook::ConvenienceStore::CreditCard {

/// One line of the terminal's screen: a title, a separator and a dollar amount, coloured together.
struct AmountText {
    /// When set, the title is this text of the table, not the one given.
    std::string _key;
    Ref<Text> _title;
    Ref<Text> _separator;
    Ref<Text> _value;
    Color _defaultColor;
    Color _successColor;
    Color _faildColor;

    void Init(const std::string& title, std::span<const char> amount);
    void Hide();
    /// "$" and the digits, skipping the slots that hold no digit.
    void SetValue(std::span<const char> numStr);
    /// What the amount reads as; 0 when it does not read.
    int ToInt() const;

    Task<> ChangeColorFaild(float duration);
    Task<> ChangeColorDefault(float duration);
    Task<> ChangeColorSuccess(float duration);
    Task<> ChangeColor(Color from, Color to, float duration);

private:
    void SetColor(Color color);
};

/// The message that the payment has gone through.
struct SuccessText {
    std::string Key;
    Ref<Text> Text;

    /// A text of the table is broken into two lines at its first space.
    void Init(const std::string& text);
    void Show();
};

/// The word on the Enter key.
struct EnterText {
    std::string Key;
    Ref<Text> Text;

    void Init(const std::string& text);
};

} // namespace Pellbrook::ConvenienceStore::CreditCard
