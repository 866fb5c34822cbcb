/*
 * Converts wall-clock times to UTC text and back, accepting only the exact form it writes.
 */
#include "sdk/utc_text.h"

#include <fmt/chrono.h>

#include <ctime>

namespace Pellbrook::Sdk {
namespace {

/// Early in the year 2200: the wall clock's range ends not long after.
constexpr std::time_t LatestTime = 7'260'000'000;

} // namespace

std::string ToUtcText(Engine::WallTime time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

std::optional<Engine::WallTime> ParseUtcText(const std::string& text) {
    std::tm fields{};
    const std::time_t seconds = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields) ? timegm(&fields) : -1;
    // A failed parse gives -1, so it is refused together with times before 1970.
    if (seconds < 0 || seconds > LatestTime) {
        return std::nullopt;
    }
    const Engine::WallTime time = std::chrono::system_clock::from_time_t(seconds);
    // `strptime` is more lenient than the format: "2026-1-31T09:05:00Z" parses, but is written
    // back with "01" and so refused.
    return ToUtcText(time) == text ? std::optional(time) : std::nullopt;
}

} // namespace Pellbrook::Sdk
