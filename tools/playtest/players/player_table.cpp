#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {

// Each is defined in a file of its own, beside this one.

PlayerTable::PlayerTable() {}

} // namespace Pellbrook::Playtest
