#pragma once

#include "sdk/parameters.h"

/// Where the local analytics SDKs keep their events: analytics.jsonl in the files directory, one JSON object a line.
namespace Pellbrook::Sdk::EventJournal {

inline constexpr const char* FileName = "analytics.jsonl";
inline constexpr const char* OlderFileName = "analytics.1.jsonl";

/// A file of this size takes the place of the older one, and a new one is begun.
inline constexpr std::uintmax_t RotationBytes = 4 << 20;

/// An event that cannot be written is lost without a word: analytics must never disturb the game.
void Append(std::string_view sdk, std::string_view event, const Parameters& parameters = {});

} // namespace Pellbrook::Sdk::EventJournal
