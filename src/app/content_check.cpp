#include "app/content_check.h"

#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "core/level/level_catalogue.h"
#include "core/level/util.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/assets.h"
#include "engine/text/fonts.h"

namespace Pellbrook {

void CheckContent() {
    Fonts::Current();
    if (!Assets::ReadText(LocalizationManager::FilePath)) {
        throw ContentError(Assets::PathOf(LocalizationManager::FilePath).string() + ": the text table is missing");
    }
    for (const std::string& level : LevelCatalogue::RecordNames()) {
        LevelCatalogue::Find(level);
    }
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
