#pragma once

#include "engine/base/enum_names.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {
namespace Detail {

using FormatArgument = std::variant<std::string, long long, double>;

std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments);

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else {
        return std::string(value);
    }
}

} // namespace Detail

/// Fills in a format that comes from data. "{0}" is the first argument (an enumerator gives its name); "{0:0000}" pads
/// a number with zeros and "{0:0.00}" fixes its decimals; "{{" and "}}" are braces. A malformed format raises.
template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    return Detail::FormatText(format, {Detail::ToFormatArgument(arguments)...});
}

} // namespace Engine
