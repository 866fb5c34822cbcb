#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "core/level/own_customers.h"
#include "forecourt/carwash/car_wash_game_controller.h"
#include "forecourt/coming/coming_data.h"
#include "forecourt/nozzle/nozzle_data.h"
#include "forecourt/park/park_data.h"
#include "forecourt/refueling/refueling_data.h"
#include "shop/change/change_game_controller.h"
#include "shop/prepaid/prepaid_data.h"
#include "shop/sorting/sorting_data.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Day::DayCustomer;

std::string nameOf(const DayCustomer& customer) {
    return EnumName(customer.Customer) + " in " + EnumName(customer.Car);
}

/// The levels that serve the car that the visitor leaves at the pump, or else their own stand-in, which shows the
/// customer that `DayCustomer` starts with.
bool servesTheCarAtThePump(const LevelDataBase& record) {
    return dynamic_cast<const ComingData*>(&record) || dynamic_cast<const NozzleData*>(&record) ||
           dynamic_cast<const RefuelingData*>(&record) || dynamic_cast<const Prepaid::PrepaidData*>(&record);
}

/// The levels that show one half of a customer: the parking lot's first car drives with its driver hidden, and the
/// sorting level's shopper comes on foot (or not at all). The half not shown is taken from `story`, the customer so far
/// (at the start of a day without a visitor: on foot, and the lot's hidden driver).
std::optional<DayCustomer> halfShownBy(const LevelDataBase& record, const std::optional<DayCustomer>& story) {
    const DayCustomer sofar = story.value_or(DayCustomer{.Car = CarSkinId::None, .Customer = CustomerSkinId::Female01});
    if (const auto* park = dynamic_cast<const ParkData*>(&record)) {
        return DayCustomer{.Car = park->CarSkinId, .Customer = sofar.Customer};
    }
    if (const auto* sorting = dynamic_cast<const SortingData*>(&record)) {
        if (!sorting->CustomerSettings().Enabled()) {
            return std::nullopt;
        }
        return DayCustomer{.Car = sofar.Car, .Customer = sorting->CustomerSettings().CustomerSkinId()};
    }
    return std::nullopt;
}

bool showsHalf(const LevelDataBase& record) {
    return dynamic_cast<const ParkData*>(&record) || dynamic_cast<const SortingData*>(&record);
}

/// Follows a day as it goes when `visitor` is the one who stays (the VIP taken on, or the regular visitor), and tells
/// every level that serves somebody else.
std::vector<std::string> strangersIn(const DayData& day, const VisitorData* visitor) {
    // What the levels are told, as the day controller and the levels before tell it.
    Day::DayCustomize told;
    std::optional<DayCustomer> story;
    if (visitor) {
        told.SetCustomer({.Car = visitor->CarSkinId, .Customer = visitor->CustomerSkinId});
        story = told.Customer();
    }
    std::vector<std::string> strangers;
    for (const DayLevelData& level : day.DayLevels) {
        const LevelDataBase& record = *level.LevelData;
        const bool isHandedOn = visitor && visitor->RegisterCustomerCarToGlobalObject;
        const auto* change = dynamic_cast<const Change::ChangeData*>(&record);
        const std::optional<DayCustomer> served = servesTheCarAtThePump(record)
                                                      ? (isHandedOn ? *told.Customer() : DayCustomer())
                                                  : change ? Change::ChangeGameController::CustomerFor(change, &told)
                                                  : showsHalf(record) ? halfShownBy(record, story)
                                                                      : OwnCustomers::Of(record);
        if (!served) {
            continue;
        }
        if (!story) {
            story = served;
        } else if (*served != *story) {
            strangers.push_back(record.Name + " serves " + nameOf(*served) + ", not " + nameOf(*story));
        }
        if (const auto* wash = dynamic_cast<const CarWashData*>(&record)) {
            story = CarWash::CarWashGameController::Washed(wash, *story);
            if (told.Customer()) {
                told.SetCustomer(*story);
            }
        }
    }
    return strangers;
}

using DayStories = GameTest;

TEST_F(DayStories, EveryDayOfTheListServesOneCustomerWhicheverVisitorStays) {
    Start();
    const GameData list = GameData::ParseGameData(4);
    for (const auto& entry : list.AllDayListData()) {
        SCOPED_TRACE(entry.Name);
        const DayDataPtr day = DayData::GetDayData(entry.Name);
        if (day->VipData) {
            EXPECT_THAT(strangersIn(*day, day->VipData.get()), ::testing::IsEmpty()) << "with the VIP taken on";
        }
        EXPECT_THAT(strangersIn(*day, day->VisitorData.get()), ::testing::IsEmpty());
    }
}

} // namespace
} // namespace Pellbrook::Playtest
