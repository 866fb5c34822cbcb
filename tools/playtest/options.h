#pragma once

#include "engine/math/vector.h"

#include <filesystem>
#include <span>
#include <string>

namespace Pellbrook::Playtest {

struct Options {
    /// A fresh temporary one when empty.
    std::filesystem::path FilesDirectory;
    /// The game's own when empty.
    std::filesystem::path ContentDirectory;
    std::uint64_t Seed = 1;
    int FramesPerSecond = 60;
    Engine::Vec2i WindowSize{540, 960};
    std::string Locale = "en";
    /// The level record to run alone; the whole game when empty.
    std::string Level;

    /// Raises for an option that is unknown or has a bad value.
    static Options Parse(std::span<const std::string> arguments);
};

} // namespace Pellbrook::Playtest
