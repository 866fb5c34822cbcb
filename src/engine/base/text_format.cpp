/*
 * Walks the format from left to right, copying plain text and replacing each braced field with its
 * argument, which arrives as a string, a whole number or a double. A malformed field comes back as
 * an empty optional, so that the error is raised in one place, where the whole format is at hand.
 */
#include "engine/base/text_format.h"

#include "engine/base/error.h"

#include <charconv>

namespace Engine::Detail {
namespace {

/// `picture` is zeros, with an optional decimal point among them.
std::string formatNumber(double number, std::string_view picture) {
    const std::size_t point = picture.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : picture.size() - point - 1;
    // The width counts the point but not the sign: -3.14159 with "0.00" has width 4 and 2 decimals
    // and gives "-3.14", and -7 with "000" gives "-007".
    return fmt::format("{}{:0{}.{}f}", number < 0 ? "-" : "", std::abs(number), picture.size(), decimals);
}

std::string formatArgument(const FormatArgument& argument, std::string_view picture) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    if (const auto* whole = std::get_if<long long>(&argument)) {
        return picture.empty() ? std::to_string(*whole) : formatNumber(static_cast<double>(*whole), picture);
    }
    const double number = std::get<double>(argument);
    // Seven significant digits hide the noise of a float that was widened to double: 0.1f gives
    // "0.1".
    return picture.empty() ? fmt::format("{:.7g}", number) : formatNumber(number, picture);
}

/// `field` is what stands between the braces. Nothing when it is malformed.
std::optional<std::string> formatField(std::string_view field, const std::vector<FormatArgument>& arguments) {
    // Without a colon `find` gives npos, which becomes the field's end here, and the picture is
    // then empty.
    const std::size_t colon = std::min(field.find(':'), field.size());
    const std::string_view picture = field.substr(std::min(colon + 1, field.size()));
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + colon, index);
    // `from_chars` stops at the first character that is no digit, so "1a" is refused by the check
    // of `end`, and an empty index by `error`.
    const bool isSound = error == std::errc() && end == field.data() + colon && index < arguments.size() &&
                         picture.find_first_not_of("0.") == std::string_view::npos;
    return isSound ? std::optional(formatArgument(arguments[index], picture)) : std::nullopt;
}

} // namespace

std::string FormatText(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (std::string_view rest = format; !rest.empty();) {
        // Tested before a field is looked for, or the first brace of "{{" would open one.
        const bool isEscape = rest.starts_with("{{") || rest.starts_with("}}");
        if (isEscape || rest.front() != '{') {
            text += rest.front();
            rest.remove_prefix(isEscape ? 2 : 1);
            continue;
        }
        const std::size_t close = rest.find('}');
        const auto field = close == rest.npos ? std::nullopt : formatField(rest.substr(1, close - 1), arguments);
        if (!field) {
            Raise("Malformed text format \"{}\"", format);
        }
        text += *field;
        rest.remove_prefix(close + 1);
    }
    return text;
}

} // namespace Engine::Detail
