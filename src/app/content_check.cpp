#include "app/content_check.h"

#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "core/level/level_catalogue.h"
#include "core/level/util.h"
#include "core/localization/localization_manager.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/text/fonts.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook {
namespace {

constexpr std::string_view DayListPrefix = "GameData_";
constexpr std::string_view DayFolder = "Days";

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

void checkTextTable() {
    const std::optional<std::string> table = Assets::ReadText(LocalizationManager::FilePath);
    const std::string file = Assets::PathOf(LocalizationManager::FilePath).string();
    if (!table) {
        throw ContentError(file + ": the text table is missing");
    }
    if (const std::optional<std::string> blank = LocalizationManager::FindBlankText(*table)) {
        throw ContentError(fmt::format("{}: {}", file, *blank));
    }
}

/// A day that the list names and that has no record: the day scene would stop on it with the first message alone.
[[noreturn]] void refuseMissingDay(const std::string& name, const std::string& list, int line) {
    const std::vector<std::string> days = Util::ResourceNames(DayFolder, ".json");
    throw ContentError(fmt::format(
        "DayData not found. path={}/{}: line {} of {} names it, and a day is a file of {}.{}", DayFolder, name, line,
        Assets::PathOf(list + ".txt").string(), Assets::PathOf(DayFolder).string(), DidYouMean(name, days)));
}

/// Every day that the list names, with the list's own line numbers, which the parsed list does not keep.
void checkDaysOf(const std::string& list) {
    // Refuses a line that does not parse, and a list with no day to repeat.
    GameData::ParseGameData(list, "");
    const std::optional<std::string> text = Util::LoadResource<std::string>(list);
    int line = 0;
    for (const std::string_view row : Split(*text, '\n')) {
        ++line;
        if (Trim(row).empty()) {
            continue;
        }
        const std::string name(Trim(Split(row, ',').front()));
        if (!Assets::ReadText(fmt::format("{}/{}.json", DayFolder, name))) {
            refuseMissingDay(name, list, line);
        }
        DayData::GetDayData(name);
    }
}

} // namespace

void CheckContent() {
    Fonts::Current();
    checkTextTable();
    for (const std::string& level : LevelCatalogue::RecordNames()) {
        LevelCatalogue::Find(level);
    }
    checkPlayedDayListExists();
    for (const std::string& list : Util::ResourceNames("", ".txt")) {
        if (list.starts_with(DayListPrefix)) {
            checkDaysOf(list);
        }
    }
}

} // namespace Pellbrook
