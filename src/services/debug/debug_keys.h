#pragma once

#include "engine/reactive/subject.h"

namespace Pellbrook {

/// The keyboard, which only development tools hear: the debug panel feeds `Service<DebugKeys>()`.
struct DebugKeys {
    Engine::Subject<char> LetterPressed; ///< In lower case.
};

} // namespace Pellbrook
