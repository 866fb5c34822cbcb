#pragma once

#include "core/level/level_controller_base.h"

namespace Pellbrook::Playtest {

/// Follows where the game stands, without touching it.
class Spectator : public Owner {
public:
    Spectator();

    /// The mini-game that was brought in last, while it exists.
    Ref<LevelControllerBase> Level() const { return _level; }

    /// The controller class of every whole level completed so far.
    const std::vector<std::string>& Completed() const { return _completed; }

    /// The state that the day controller is in or is entering; empty outside the day scene.
    static std::string DayState();

    /// The day that is being played; before the day scene, the one that will be.
    static int Day();

private:
    void noteCompletion();

    Ref<LevelControllerBase> _level;
    bool _isLevelCounted = false;
    std::vector<std::string> _completed;
};

std::string ControllerName(const LevelControllerBase& level);

} // namespace Pellbrook::Playtest
