/*
 * Checks whose car and driver the change level shows: the day's visitor, a VIP who was taken on,
 * or the customer in the level's own record. The fixture adds a change level with a known record,
 * and a test builds a day around it. The test then answers the VIP if there is one, plays until
 * the level has its car, and compares the customer served with the models on show.
 */
#include "content/levels/cash/change_staging.h"
#include "shop/change/change_game_controller.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using Change::ChangeGameController;
using Day::DayCustomer;

// Differs from the visitors below in both car and driver, so a mixture of the two sources would
// show.
const DayCustomer RecordsOwn{.Car = CarSkinId::SedanBlue, .Customer = CustomerSkinId::Female04};
/// Every visitor of `DayTest` is this customer.
constexpr CustomerSkinId Visitor = CustomerSkinId::Male03;

struct ChangeCustomerTest : DayTest {
    ChangeCustomerTest() {
        // A slot for every kind of bill, and so for the five and the one that make up the change
        // of 6.
        Json bills = Json::array();
        for (const Prepaid::MoneyKind kind : Prepaid::BillKinds) {
            bills.push_back({{"Kind", EnumName(kind)}});
        }
        AddLevel("Change", {{"Type", "ChangeData"},
                            {"LevelControllerPrefab", "Levels/Change"},
                            {"ChangeAmount", 6},
                            {"CarSkinId", EnumName(RecordsOwn.Car)},
                            {"CustomerSkinId", EnumName(RecordsOwn.Customer)},
                            {"Register", {{"Dollers", bills}}}});
    }

    /// Plays on until the change level has set itself up.
    Ref<ChangeGameController> ChangeLevel() {
        // Looked up again on every check, since the level may not be there yet and gets its car
        // later still. If the wait fails, the result may be null, which ExpectDressedAs catches.
        Ref<ChangeGameController> level;
        EXPECT_TRUE(Game->PlayUntil([&] {
            level = Game->Watch().Level().As<ChangeGameController>();
            return level && static_cast<bool>(level->Car);
        }));
        return level;
    }

    /// Whom the level serves, and whom its own car and driver show.
    static void ExpectDressedAs(const Ref<ChangeGameController>& level, DayCustomer customer) {
        // Ends this helper on a null level, before the lines below use it.
        ASSERT_TRUE(level);
        EXPECT_EQ(level->Customer(), customer);
        const Content::RigModels shown = level->_wardrobe.As<Content::ChangeStaging>()->_dressedAs;
        EXPECT_EQ(shown.Car, customer.Car);
        EXPECT_EQ(shown.Customer, customer.Customer);
        EXPECT_EQ(level->Car, level->_defaultCar) << "the level serves its own car";
    }
};

TEST_F(ChangeCustomerTest, InADayTheCustomerIsTheVisitorWhoStayed) {
    // Button is null where there is no VIP to answer. A visitor on foot counts like nobody: the
    // record's customer is served whole, driver included, and not the visitor's driver in the
    // record's car.
    const struct {
        const char* Case;
        Json Day;
        const char* Button;
        DayCustomer Served;
    } cases[] = {
        {"a visitor who keeps the car",
         DayOf({{"VisitorData", VisitorIn("TaxiYellow", false)}}, "Change"),
         nullptr,
         {.Car = CarSkinId::TaxiYellow, .Customer = Visitor}},
        {"the VIP taken on",
         DayOf({{"VipData", VisitorIn("MusclePurple")}, {"VisitorData", VisitorIn("VanGreen")}}, "Change"),
         "VipAccept",
         {.Car = CarSkinId::MusclePurple, .Customer = Visitor}},
        {"the visitor after a VIP turned away",
         DayOf({{"VipData", VisitorIn("MusclePurple")}, {"VisitorData", VisitorIn("VanGreen")}}, "Change"),
         "VipNoThanks",
         {.Car = CarSkinId::VanGreen, .Customer = Visitor}},
        {"a visitor on foot", DayOf({{"VisitorData", VisitorIn("None", false)}}, "Change"), nullptr, RecordsOwn},
        {"nobody", DayOf({}, "Change"), nullptr, RecordsOwn},
    };
    for (const auto& [name, day, button, served] : cases) {
        SCOPED_TRACE(name);
        StartDays({day}, 2);
        if (button) {
            ASSERT_TRUE(Game->TapButton(button));
        }
        ExpectDressedAs(ChangeLevel(), served);
    }
}

TEST_F(ChangeCustomerTest, AfterTheWashTheVisitorComesForTheChangeInTheCleanCar) {
    AddLevel("Wash",
             {{"Type", "CarWashData"}, {"LevelControllerPrefab", "Levels/CarWash"}, {"CarStyle", "SedanBlack"}});
    Json day = DayOf({{"VisitorData", VisitorIn("DirtySedanBlack", false)}}, "Wash");
    // Makes the change the second level of the same day, so the visitor is carried over from the
    // wash. He arrives in DirtySedanBlack and must be served in SedanBlack.
    day["DayLevels"].push_back({{"LevelData", "Change"}});
    StartDays({day}, 2);
    ExpectDressedAs(ChangeLevel(), {.Car = CarSkinId::SedanBlack, .Customer = Visitor});
}

TEST_F(ChangeCustomerTest, AloneTheLevelServesItsRecordsCustomer) {
    // No day runs here, so there is no visitor and the customer can only come from the record. The
    // car is set some time after the start, hence the wait.
    const Ref<ChangeGameController> level = StartLevel<ChangeGameController>("Change17");
    ASSERT_TRUE(Game->WaitUntil([&] { return static_cast<bool>(level->Car); }));
    ExpectDressedAs(level, {.Car = CarSkinId::TaxiYellow, .Customer = CustomerSkinId::Male02});
}

} // namespace
} // namespace Pellbrook::Playtest
