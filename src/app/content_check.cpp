#include "app/content_check.h"

#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "core/level/level_catalogue.h"
#include "core/level/util.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook {
namespace {

/// The day scene reads the list that the tuning names, or else the default; without either it cannot start.
void checkPlayedDayListExists() {
    const std::string chosen = GameData::ListName(RemoteConfigManager::LoadRemoteData().GameData);
    const std::string fallback(GameData::DefaultListName);
    if (!Util::LoadResource<std::string>(chosen) && !Util::LoadResource<std::string>(fallback)) {
        throw ContentError(fmt::format("{}: the day list is missing, and so is {}",
                                       Assets::PathOf(chosen + ".txt").string(),
                                       Assets::PathOf(fallback + ".txt").string()));
    }
}

} // namespace

void CheckContent() {
    Fonts::Current();
    if (!Assets::ReadText(LocalizationManager::FilePath)) {
        throw ContentError(Assets::PathOf(LocalizationManager::FilePath).string() + ": the text table is missing");
    }
    for (const std::string& level : LevelCatalogue::RecordNames()) {
        LevelCatalogue::Find(level);
    }
    checkPlayedDayListExists();
    for (const std::string& list : Util::ResourceNames("", ".txt")) {
        if (list.starts_with("GameData_")) {
            const GameData days = GameData::ParseGameData(list, "");
            for (const GameData::DayListData& day : days.AllDayListData()) {
                DayData::GetDayData(day.Name);
            }
        }
    }
}

} // namespace Pellbrook
