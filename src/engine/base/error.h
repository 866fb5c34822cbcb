#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Engine {

/// Misuse or missing data. It ends the flow that raised it, and is logged.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file that ships with the game is missing or wrong. The game cannot go on: the program ends with this message.
class ContentError : public Error {
public:
    using Error::Error;
};

/// Raises an `Error` with a formatted message.
template <class... Args>
[[noreturn]] void Raise(fmt::format_string<Args...> format, Args&&... args) {
    throw Error(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Engine
