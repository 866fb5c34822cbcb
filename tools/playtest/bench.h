#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Pellbrook::Playtest {

class GameRun;

/// The autoplayer plays `frames` frames, each drawn and finished. Gives what they cost.
nlohmann::ordered_json Bench(GameRun& run, int frames);

} // namespace Pellbrook::Playtest
