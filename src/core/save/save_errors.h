#pragma once

#include "engine/base/error.h"

namespace Pellbrook {

/// A save file was read, but its bytes are not the record that was asked for. Reading it again will not help.
class DamagedSaveError : public Engine::Error {
public:
    using Error::Error;
};

template <class... Args>
[[noreturn]] void RaiseDamaged(fmt::format_string<Args...> format, Args&&... args) {
    throw DamagedSaveError(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Pellbrook
