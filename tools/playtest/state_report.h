#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Pellbrook::Playtest {

class GameRun;

/// The fields that every reply of the driver holds.
nlohmann::ordered_json StateReport(const GameRun& run);

/// Every text that the player can read now.
std::vector<std::string> ShownTexts();

/// The name of every button that a tap would reach now.
std::vector<std::string> ButtonNames();

} // namespace Pellbrook::Playtest
