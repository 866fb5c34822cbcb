/*
 * Makes the debug macro a constant that ordinary code can test.
 */
#pragma once

namespace Pellbrook {

#ifdef PELLBROOK_DEBUG_TOOLS
inline constexpr bool IsDebugBuild = true;
#else
inline constexpr bool IsDebugBuild = false;
#endif

} // namespace Pellbrook
