#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Writes one line to standard error, or to the newest `Redirect`.
void Write(Level level, std::string_view message);

/// How many lines of that level this process has written.
int Count(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes the log's lines for as long as it lives.
class Redirect {
public:
    using Sink = std::function<void(Level, std::string_view)>;

    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink _sink;
    const Sink* _previous;
};

} // namespace Engine::Log
