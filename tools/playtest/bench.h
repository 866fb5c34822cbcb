#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Pellbrook::Playtest {

class GameRun;

enum class Hands { Playing, Idle };

/// Runs `frames` frames, each drawn and finished. Gives what they cost.
nlohmann::ordered_json Bench(GameRun& run, int frames, Hands hands);

} // namespace Pellbrook::Playtest
