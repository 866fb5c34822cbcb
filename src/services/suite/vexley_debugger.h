#pragma once

#include "core/game.h"

namespace Pellbrook {

/// The switch of the suite's debugger panel, which lists the SDK modules. Debug builds draw it while its object is
/// active.
class VexleyDebugger {
public:
    /// Makes the panel's object, when the suite's settings enable the debugger.
    static void Install();

    static bool IsShowing();

    /// Acts only on a panel that is showing, and unless `ignoreInstallMode` only in a debug build that did not come
    /// from a store.
    static void Show(bool ignoreInstallMode);

private:
    ObjectRef _panel;
};

} // namespace Pellbrook
