/*
 * Collects the state of a running game into one JSON object, drawing on the saved player data, the
 * run's spectator, the interface queries and the log counts. The text and button name lists can
 * also be fetched on their own.
 */
#include "playtest/state_report.h"

#include "core/save/player_data.h"
#include "engine/runtime/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_queries.h"
#include "playtest/game_run.h"

#include <nlohmann/json.hpp>

namespace Pellbrook::Playtest {
namespace {

using Json = nlohmann::ordered_json;

Json buttons() {
    // An explicit array keeps the result [] when no button is reachable; a default Json would be
    // null.
    Json list = Json::array();
    for (const ReachableButton& button : ReachableButtons()) {
        // Rounding comes before the conversion to integers, which would cut 10.7 down to 10
        // instead of giving 11.
        const Vec2i point = glm::round(Screen::ToWindow(button.ScreenPoint));
        list.push_back({{"name", button.Target->Object()->Name}, {"x", point.x}, {"y", point.y}});
    }
    return list;
}

} // namespace

Json StateReport(const GameRun& run) {
    const PlayerData& player = PlayerData::Data();
    const Ref<LevelControllerBase> level = run.Watch().Level();
    // Keys keep the order written here. Time is rounded to thousandths, so 12.3456 becomes 12.346.
    // Without a level, its name and controller become empty strings, so both keys stay present.
    return {
        {"time", std::round(Time::Now() * 1000) / 1000},
        {"dayState", Spectator::DayState()},
        {"day", player.CurrentDay},
        {"coins", player.CoinCount},
        {"upgrades", {player.UpgradeEquipmentLevel, player.UpgradeStaffLevel, player.UpgradeAttractingLevel}},
        {"rewards", player.UnlockedFRewards},
        {"level", level ? level->LevelData->Name : ""},
        {"controller", level ? ControllerName(*level) : ""},
        {"completed", run.Watch().Completed()},
        {"texts", ShownTexts()},
        {"buttons", buttons()},
        {"objects", Scene::ObjectCount()},
        {"errors", Log::Count(Log::Level::Error)},
        {"warnings", Log::Count(Log::Level::Warning)},
    };
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : VisibleTexts()) {
        texts.push_back(text->GetText());
    }
    return texts;
}

std::vector<std::string> ButtonNames() {
    std::vector<std::string> names;
    // Buttons that share a name are each listed, so a name may occur more than once.
    for (const ReachableButton& button : ReachableButtons()) {
        names.push_back(button.Target->Object()->Name);
    }
    return names;
}

} // namespace Pellbrook::Playtest
