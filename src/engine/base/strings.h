#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// Without the white space at both ends.
constexpr std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

/// The pieces between the separators, empty ones included; they point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace Engine
