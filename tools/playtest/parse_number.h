#pragma once

#include "engine/base/error.h"

#include <charconv>

namespace Pellbrook::Playtest {

/// Raises unless all of `text` is one number between the limits.
template <class T>
T ParseNumber(std::string_view text, T least, T greatest) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= least && value <= greatest)) {
        Engine::Raise("\"{}\" is not a number from {} to {}", text, least, greatest);
    }
    return value;
}

} // namespace Pellbrook::Playtest
