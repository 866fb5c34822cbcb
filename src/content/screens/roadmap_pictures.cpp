/*
 * Chooses one picture for each day on the roadmap from the run-time types of its levels.
 * RoadmapPictures finds each day's data by name, DayPicture searches that day's levels from last
 * to first, and featurePicture answers for a single level, giving nothing for the plain ones so
 * that the search goes on.
 */
#include "content/screens/roadmap_pictures.h"

#include "forecourt/carwash/car_wash_data.h"
#include "forecourt/changetire/change_tire_data.h"
#include "forecourt/deepclean/deep_clean_data.h"
#include "forecourt/gasdelivery/gas_delivery_data.h"
#include "forecourt/park/park_data.h"
#include "forecourt/repairshop/repair_shop_data.h"
#include "forecourt/windshield/car_windshield_clean_data.h"
#include "shop/change/change_data.h"
#include "shop/prepaid/prepaid_data.h"
#include "shop/robbery/robbery_data.h"
#include "shop/sorting/sorting_data.h"
#include "shop/store/convenience_store_data.h"

#include <ranges>

namespace Pellbrook::Content {
namespace {

template <class Data>
bool isA(const LevelDataBase& record) {
    // The pointer form gives null on a mismatch where the reference form would throw. A type
    // derived from Data matches too.
    return dynamic_cast<const Data*>(&record) != nullptr;
}

JobIcon storePicture(const ConvenienceStoreData& store) {
    switch (store.Mode()) {
    case InnerGamesMode::ScanBarcode:
        return JobIcon::Barcode;
    case InnerGamesMode::Drink:
        return JobIcon::Coffee;
    case InnerGamesMode::CardScan:
        return JobIcon::Card;
    }
    // Reached if Mode() holds a value that no case names.
    return JobIcon::Barcode;
}

/// The picture of a level that is more than the pump and the till; empty for those two.
std::optional<JobIcon> featurePicture(const LevelDataBase& record) {
    if (const auto* store = dynamic_cast<const ConvenienceStoreData*>(&record)) {
        return storePicture(*store);
    }
    if (const auto* clean = dynamic_cast<const DeepCleanData*>(&record)) {
        // Only the first type decides, so Types must not be empty.
        return clean->Types.front() == DeepCleanData::Type::Seat ? JobIcon::Vacuum : JobIcon::Sponge;
    }
    if (const auto* repair = dynamic_cast<const RepairShopData*>(&record)) {
        return repair->Types.front() == RepairShopData::Type::Battery ? JobIcon::Battery : JobIcon::Spanner;
    }
    // The first match wins, so a type derived from another in the table has to stand before it.
    const std::pair<bool (*)(const LevelDataBase&), JobIcon> kinds[] = {
        {isA<CarWashData>, JobIcon::CarWash},
        {isA<ChangeTireData>, JobIcon::Wheel},
        {isA<CarWindshieldCleanData>, JobIcon::Windshield},
        {isA<ParkData>, JobIcon::Parking},
        {isA<GasDeliveryData>, JobIcon::Tanker},
        {isA<RobberyData>, JobIcon::Robber},
        {isA<SortingData>, JobIcon::Shelf},
    };
    for (const auto& [is, picture] : kinds) {
        if (is(record)) {
            return picture;
        }
    }
    return std::nullopt;
}

bool isAtTheTill(const LevelDataBase& record) {
    return isA<Change::ChangeData>(record) || isA<Prepaid::PrepaidData>(record);
}

} // namespace

JobIcon DayPicture(const DayData& day) {
    // Levels of pump, car wash and till give the car wash. With no levels at all, this loop and
    // the any_of below both find nothing, and the gauge is shown.
    for (const DayLevelData& level : std::views::reverse(day.DayLevels)) {
        if (const std::optional<JobIcon> picture = featurePicture(*level.LevelData)) {
            return *picture;
        }
    }
    const auto atTheTill = [](const DayLevelData& level) { return isAtTheTill(*level.LevelData); };
    return std::ranges::any_of(day.DayLevels, atTheTill) ? JobIcon::Till : JobIcon::Gauge;
}

std::array<JobIcon, UIRoadmap::Count> RoadmapPictures(const GameData& list) {
    std::array<JobIcon, UIRoadmap::Count> pictures{};
    for (int node = 0; node < UIRoadmap::Count; ++node) {
        // The result of GetDayData is dereferenced at once, so the list must name a known day for
        // every node.
        pictures[node] = DayPicture(*DayData::GetDayData(list.EntryOfDay(node + 1).Name));
    }
    return pictures;
}

} // namespace Pellbrook::Content
