#include "playtest/spectator.h"

#include "core/save/player_data.h"
#include "engine/runtime/frame.h"

namespace Pellbrook::Playtest {

Spectator::Spectator() {
    // Home and the visitor are level controllers too, but no flow brings them in.
    LevelControllerBase::OnWoken().Subscribe(this, [this](Ref<LevelControllerBase> level) {
        if (level->DayCustomize) {
            _level = level;
            _isLevelCounted = false;
        }
    });
    Frame::On(FramePhase::Presentation).Subscribe(this, [this] { noteCompletion(); });
}

std::string Spectator::DayState() {
    return "";
}

int Spectator::Day() {
    return PlayerData::Data().CurrentDay;
}

void Spectator::noteCompletion() {
    if (_level && !_isLevelCounted && _level->IsLevelCompleted()) {
        _isLevelCounted = true;
        _completed.push_back(ControllerName(*_level));
    }
}

std::string ControllerName(const LevelControllerBase& level) {
    return ReadableTypeName(typeid(level));
}

} // namespace Pellbrook::Playtest
