#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Pellbrook::Playtest {

class GameRun;

/// Carries out one line of the driver's input, and gives the reply. Only broken content raises.
nlohmann::ordered_json Execute(GameRun& run, const std::string& line);

} // namespace Pellbrook::Playtest
