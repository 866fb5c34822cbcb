/*
 * Builds the options from command line arguments taken in pairs of a name and a value. Parse walks
 * the pairs and apply sets one field for each, with limits given for the numbers. Options left out
 * keep their defaults, and of a repeated one the last counts.
 */
#include "playtest/options.h"

#include "engine/base/strings.h"
#include "playtest/parse_number.h"

namespace Pellbrook::Playtest {
namespace {

/// Below this, frames would be longer than the engine lets one be.
constexpr int LowestFrameRate = 10;
constexpr int HighestFrameRate = 1000;
constexpr int SmallestWindow = 16;
constexpr int LargestWindow = 8192;

Engine::Vec2i parseSize(std::string_view text) {
    const std::vector<std::string_view> sides = Engine::Split(text, 'x');
    // "540x960" splits into two sides; "540" gives one and "1x2x3" three, and both raise.
    if (sides.size() != 2) {
        Engine::Raise("\"{}\" is not a size such as 540x960", text);
    }
    return {ParseNumber(sides[0], SmallestWindow, LargestWindow), ParseNumber(sides[1], SmallestWindow, LargestWindow)};
}

void apply(Options& options, const std::string& name, const std::string& value) {
    if (name == "--data") {
        // Made absolute at once, so that a later change of the working directory does not move it.
        options.FilesDirectory = std::filesystem::absolute(value);
    } else if (name == "--content") {
        options.ContentDirectory = std::filesystem::absolute(value);
    } else if (name == "--seed") {
        // The type is spelled out because 0 and UINT64_MAX differ in type; any 64-bit seed is
        // allowed.
        options.Seed = ParseNumber<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (name == "--fps") {
        options.FramesPerSecond = ParseNumber(value, LowestFrameRate, HighestFrameRate);
    } else if (name == "--size") {
        options.WindowSize = parseSize(value);
    } else if (name == "--lang") {
        options.Locale = value;
    } else if (name == "--level") {
        options.Level = value;
    } else {
        Engine::Raise("Unknown option {}", name);
    }
}

} // namespace

Options Options::Parse(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        // An odd number of arguments leaves the last name alone: of three, index 2 has no partner.
        if (index + 1 == arguments.size()) {
            Engine::Raise("{} needs a value", arguments[index]);
        }
        apply(options, arguments[index], arguments[index + 1]);
    }
    return options;
}

} // namespace Pellbrook::Playtest
