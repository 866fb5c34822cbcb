/*
 * Answers questions about the user's system from environment variables, SDL and a small file of
 * its own. Missing answers fall back to the next best one, and only the lack of any data folder
 * raises.
 */
#include "engine/host/desktop.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

namespace Engine::Desktop {
namespace {

// Four numbers of eight hex digits, as `randomId` writes them. The two must agree, or a stored id
// would be refused and replaced on every run.
constexpr std::size_t IdDigits = 32;

// An unset variable gives an empty path, which is not absolute, so callers pass over it just as
// over a relative one.
std::filesystem::path pathInVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string randomId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

} // namespace

std::filesystem::path DataDirectory(std::string_view programName) {
    if (const auto dataHome = pathInVariable("XDG_DATA_HOME"); dataHome.is_absolute()) {
        return dataHome / programName;
    }
    if (const auto home = pathInVariable("HOME"); home.is_absolute()) {
        return home / ".local" / "share" / programName;
    }
    Raise("There is nowhere to keep saved games: neither XDG_DATA_HOME nor HOME names a folder");
}

std::string Locale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry that has no language, so an empty list shows in its first
    // entry.
    if (!first || first->language == nullptr) {
        return "en";
    }
    return first->country != nullptr ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

std::string InstallationId(const std::filesystem::path& directory) {
    const std::filesystem::path path = directory / "device_id";
    // A file of any other length, such as an empty one, counts as no id and is overwritten.
    if (const std::optional<std::string> stored = ReadFile(path); stored && stored->size() == IdDigits) {
        return *stored;
    }
    std::string id = randomId();
    try {
        WriteFileAtomically(path, id);
    } catch (const std::exception& error) {
        Log::Warning("The device id will not outlast this run: {}", error.what());
    }
    return id;
}

} // namespace Engine::Desktop
