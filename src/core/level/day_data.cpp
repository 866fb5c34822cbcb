/*
 * Reads day records and keeps the loaded ones in a cache service, keyed by name. `GetDayData`
 * converts the file to a `DayData`, whose levels each find their level data in the catalogue by
 * name. A day enters the cache only after its conversion succeeds, so a failed one is tried again
 * on the next call.
 */
#include "core/level/day_data.h"

#include "core/level/level_catalogue.h"
#include "core/level/util.h"
#include "engine/assets/assets.h"

namespace Pellbrook {
namespace {

struct DayCache {
    std::map<std::string, DayDataPtr> Days;
};

// An absent field leaves the optional empty and gives a null pointer, which means that no such
// visitor comes.
std::shared_ptr<const VisitorData> readVisitor(RecordReader& reader, const std::string& field) {
    std::optional<VisitorData> visitor;
    reader.Optional(field, visitor);
    return visitor ? std::make_shared<const VisitorData>(*visitor) : nullptr;
}

} // namespace

void DayLevelData::Read(RecordReader& reader) {
    reader.Optional("SkipAdsBeforeLevel", SkipAdsBeforeLevel);
    reader.Optional("TransitionType", TransitionType);
    reader.Optional("TransitionDuration", TransitionDuration);
    const auto name = reader.Field("LevelData").As<std::string>();
    LevelData = LevelCatalogue::Find(name);
    if (!LevelData) {
        // The record names are gathered only on failure, to suggest a similar name in the message.
        const std::vector<std::string> records = LevelCatalogue::RecordNames();
        reader.Check(false, "LevelData",
                     fmt::format("there is no level record Levels/{}.json.{} A level is named by its file in {}", name,
                                 DidYouMean(name, records), Assets::PathOf("Levels").string()));
    }
}

void DayData::Read(RecordReader& reader) {
    reader.Required("DayLevels", DayLevels);
    reader.Check(!DayLevels.empty(), "DayLevels", "a day needs at least one level");
    reader.Optional("FRewardType", FRewardType);
    VisitorData = readVisitor(reader, "VisitorData");
    VipData = readVisitor(reader, "VipData");
    reader.Optional("IsUpgradeDay", IsUpgradeDay);
}

DayDataPtr DayData::GetDayData(const std::string& name) {
    auto& cache = Service<DayCache>().Days;
    if (const auto found = cache.find(name); found != cache.end()) {
        return found->second;
    }
    const std::string path = "Days/" + name;
    const std::optional<RecordValue> file = Util::LoadResource<RecordValue>(path);
    if (!file) {
        throw ContentError("DayData not found. path=" + path);
    }
    // Later calls share this same object, which is why it is const. The name "A" loads "Days/A"
    // but is cached as "A".
    return cache.emplace(name, std::make_shared<const DayData>(file->As<DayData>())).first->second;
}

} // namespace Pellbrook
