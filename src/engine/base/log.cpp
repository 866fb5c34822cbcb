/*
 * Counts each line by level and, under one mutex, hands it to the newest redirection or else to an
 * spdlog logger on standard error.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>

namespace Engine::Log {
namespace {

// Recursive, because a sink runs under the lock and may itself write or count.
std::recursive_mutex mutex;
std::array<int, 3> counts{};
const Redirect::Sink* redirection = nullptr;

void print(Level level, std::string_view message) {
    static spdlog::logger logger = [] {
        // This sink does no locking of its own; it relies on the mutex that Write holds.
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("[%l] %v");
        return made;
    }();
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(Levels[static_cast<std::size_t>(level)], message);
}

} // namespace

void Write(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    ++counts[static_cast<std::size_t>(level)];
    if (redirection) {
        (*redirection)(level, message);
    } else {
        print(level, message);
    }
}

int Count(Level level) {
    const std::scoped_lock lock(mutex);
    return counts[static_cast<std::size_t>(level)];
}

Redirect::Redirect(Sink sink) : _sink(std::move(sink)), _previous(std::exchange(redirection, &_sink)) {}

Redirect::~Redirect() {
    // Redirects must end in the reverse order of their making, as nested scopes do.
    redirection = _previous;
}

} // namespace Engine::Log
