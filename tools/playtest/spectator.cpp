#include "playtest/spectator.h"

#include "core/save/player_data.h"
#include "day/day_controller.h"
#include "engine/runtime/frame.h"
#include "engine/scene/scene.h"

namespace Pellbrook::Playtest {
namespace {

/// Empty outside the day scene, and until its first day has begun.
Ref<Day::DayController> runningDay() {
    for (const ObjectRef& root : Scene::Roots()) {
        if (const auto day = root->Get<Day::DayController>(); day && day->EnteredState()) {
            return day;
        }
    }
    return {};
}

} // namespace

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
    const auto day = runningDay();
    return day ? EnumName(*day->EnteredState()) : "";
}

int Spectator::Day() {
    const auto day = runningDay();
    return day ? day->DayNumber() : PlayerData::Data().CurrentDay;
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
