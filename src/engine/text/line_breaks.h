#pragma once

namespace Engine {

/// Whether a line may end between two neighbouring characters: after a space or a hyphen, and anywhere in Chinese and
/// Japanese except before closing or after opening punctuation. Korean keeps its words whole.
bool MayBreakBetween(char32_t before, char32_t after);

} // namespace Engine
