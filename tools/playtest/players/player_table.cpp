#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {

// Each is defined in a file of its own, beside this one.
void AddComingPlayer(PlayerTable& table);

PlayerTable::PlayerTable() {
    AddComingPlayer(*this);
}

} // namespace Pellbrook::Playtest
