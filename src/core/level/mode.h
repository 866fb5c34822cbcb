#pragma once

namespace Pellbrook {

/// Which edition of the game this is.
struct Mode {
    static constexpr bool IsInChinaMode() { return false; }
};

} // namespace Pellbrook
