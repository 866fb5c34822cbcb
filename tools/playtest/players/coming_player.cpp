/*
 * Taps the button of the grade that the level's data names, after a short wait for reading.
 */
#include "forecourt/coming/coming_game_controller.h"
#include "forecourt/coming/gas_selector.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float ReadingSeconds = 0.8f;

Task<> chooseGrade(Ref<Coming::ComingGameController> level) {
    const Ref<Coming::GasSelector> table = level->_gasSelector;
    // A Kind other than None means that a grade is already set, so a repeated call does not tap
    // again.
    if (!table || !table->_btnNo87->IsClickable || table->Kind != Coming::GasKind::None) {
        co_return;
    }
    co_await Delay(ReadingSeconds);
    co_await Finger::Tap(ScreenPointOf(table->ButtonOf(level->LevelDataAs<ComingData>()->Kind)->Object()));
}

} // namespace

void AddComingPlayer(PlayerTable& table) {
    table.Add(chooseGrade);
}

} // namespace Pellbrook::Playtest
