#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The characters of UTF-8 text. A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace Engine
