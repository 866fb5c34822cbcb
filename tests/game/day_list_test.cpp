/*
 * Walks the day lists that the game parses and gathers in one `Seen` the level records, cars and
 * customers that their days bring. The first test holds the default list against the level files
 * on disk and against both skin enums, so a new level or skin that no day uses fails here. The
 * second walks a shorter list and checks that it leaves the debug level out.
 */
#include "app/game_start.h"
#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

/// What the default day list shows a player over its first pass.
struct Seen {
    std::set<std::string> Records;
    std::set<CarSkinId> Vehicles;
    std::set<CustomerSkinId> Customers;

    // A null visitor adds nothing, so a day may come without a regular visitor or a VIP.
    void Visit(const VisitorData* visitor) {
        if (visitor) {
            Vehicles.insert(visitor->CarSkinId);
            Customers.insert(visitor->CustomerSkinId);
        }
    }
};

/// Level records that no day lists: the debug level, and the painting that home starts.
const std::set<std::string> NotInDays{"DebugLevel", "Signboard"};

struct DayList : GameTest {
    Seen SeenInList(const GameData& list) {
        Seen seen;
        for (const auto& entry : list.AllDayListData()) {
            // Every name in the list must have a day record, as its levels are read straight from
            // the pointer.
            const DayDataPtr day = DayData::GetDayData(entry.Name);
            for (const DayLevelData& level : day->DayLevels) {
                seen.Records.insert(level.LevelData->Name);
            }
            seen.Visit(day->VisitorData.get());
            seen.Visit(day->VipData.get());
        }
        return seen;
    }
};

TEST_F(DayList, TheDefaultListPlaysEveryRecordVehicleAndCustomer) {
    Start();
    const GameData list = GameData::ParseGameData(4);
    EXPECT_GE(list.AllDayListData().size(), 30u);
    EXPECT_TRUE(DayData::GetDayData(list.EntryOfDay(2).Name)->IsUpgradeDay) << "day 2 opens with the upgrades";

    const Seen seen = SeenInList(list);
    for (const auto& file : std::filesystem::directory_iterator(DefaultContentDirectory() / "Levels")) {
        const std::string record = file.path().stem();
        // Checks both ways: a record outside `NotInDays` must be seen and one inside it must not,
        // so a day that starts to list `Signboard` fails too.
        EXPECT_EQ(seen.Records.contains(record), !NotInDays.contains(record)) << record;
    }
    for (const CarSkinId vehicle : EnumValues<CarSkinId>()) {
        EXPECT_TRUE(seen.Vehicles.contains(vehicle)) << EnumName(vehicle) << " never comes";
    }
    for (const CustomerSkinId customer : EnumValues<CustomerSkinId>()) {
        EXPECT_TRUE(seen.Customers.contains(customer)) << EnumName(customer) << " never comes";
    }
}

TEST_F(DayList, TheShortListNamesOnlyRealDaysAndNoDebugLevel) {
    Start();
    const Seen seen = SeenInList(GameData::ParseGameData("GameData_1", ""));
    EXPECT_FALSE(seen.Records.contains("DebugLevel"));
}

} // namespace
} // namespace Pellbrook::Playtest
