#pragma once

#include "playtest/finger.h"
#include "playtest/game_run.h"
#include "playtest/state_report.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace Pellbrook::Playtest {

/// The real game, or one of its levels, played through the pointer. An error or warning in the log fails the test.
class GameTest : public ::testing::Test {
protected:
    /// Ends the game that is running, if any, and starts one. `prepare` runs first, as for setting the player's record.
    void Start(Options options = {}, std::function<void()> prepare = {}) {
        Game.reset();
        Game.emplace(std::move(options), std::move(prepare));
    }

    /// Starts a record in the one-level harness, and gives its controller.
    template <class Controller>
    Ref<Controller> StartLevel(const std::string& record, std::function<void()> prepare = {}) {
        Start({.Level = record}, std::move(prepare));
        return Game->Watch().Level().As<Controller>();
    }

    LogCapture Logged;
    std::optional<GameRun> Game;
};

} // namespace Pellbrook::Playtest
