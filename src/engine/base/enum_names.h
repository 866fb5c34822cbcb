#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
namespace Detail {

/// Enumerators are found by trying the values of this range.
inline constexpr int LowestEnumValue = -1;
inline constexpr int EnumValueCount = 40;

/// Reads the enumerator's name out of the compiler's name for this function; empty for an unnamed value.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text = text.substr(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto EnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
    return std::array{EnumeratorName<static_cast<E>(Index + LowestEnumValue)>()...};
}(std::make_integer_sequence<int, EnumValueCount>());

} // namespace Detail

/// The name of a value of an `enum class`, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const long long index = static_cast<long long>(value) - Detail::LowestEnumValue;
    if (index >= 0 && index < Detail::EnumValueCount && !Detail::EnumNames<E>[index].empty()) {
        return std::string(Detail::EnumNames<E>[index]);
    }
    return std::to_string(static_cast<int>(value));
}

/// Every enumerator, in ascending order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int index = 0; index < Detail::EnumValueCount; ++index) {
        if (!Detail::EnumNames<E>[index].empty()) {
            values.push_back(static_cast<E>(index + Detail::LowestEnumValue));
        }
    }
    return values;
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const E value : EnumValues<E>()) {
        if (EnumName(value) == name) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace Engine
