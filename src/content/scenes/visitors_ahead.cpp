/*
 * Waits for the ad service and the level catalogue, then looks up the player's current day and
 * starts readying its visitors' models.
 */
#include "content/scenes/visitors_ahead.h"

#include "core/level/game_data.h"
#include "core/level/level_catalogue.h"
#include "core/save/player_data.h"
#include "day/visitor/visitor_readying.h"
#include "services/ads/ad_service.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::Content {

void ReadiesVisitorsAhead::OnUpdate() {
    if (_isStarted || !AdService::Initialized() || !LevelCatalogue::HasLevels()) {
        return;
    }
    // Set before the lookup, so that later updates return at once and the work is started a single
    // time.
    _isStarted = true;
    // The same list and the same day as the day scene picks.
    const GameData days = GameData::ParseGameData(RemoteConfigManager::LoadRemoteData().GameData);
    const DayDataPtr today = DayData::GetDayData(days.EntryOfDay(PlayerData::Data().CurrentDay).Name);
    _readied = ReadiedModels(Visitor::VisitorModelsOf(*today));
}

} // namespace Pellbrook::Content
