/*
 * Keeps the scene names in one place; start-up ends by loading `Day`.
 */
#pragma once

namespace Pellbrook::SceneNames {

inline constexpr const char* StartUp = "Loading";
inline constexpr const char* Day = "Day";

} // namespace Pellbrook::SceneNames
