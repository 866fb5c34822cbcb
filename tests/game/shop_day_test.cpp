/*
 * Plays convenience store levels through the game driver. A paying customer's scan level runs as
 * the one level of a day and is judged by its completion events. Two more levels start on their
 * own, and the card object on the counter is watched while they play.
 */
#include "shop/store/cvs_game_controller.h"
#include "shop/store/inner/drink_game.h"
#include "support/day_test.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using ::testing::ElementsAre;

using ShopDayTest = DayTest;

TEST_F(ShopDayTest, TheScanningIsALevelOfTheDayAndThePayingAnother) {
    AddLevel("Shop", {{"Type", "ConvenienceStoreData"},
                      {"LevelControllerPrefab", "Levels/ConvenienceStore"},
                      {"Mode", "ScanBarcode"},
                      {"CustomerSkin", "Female08"},
                      {"ItemCount", 2},
                      {"Price", 7},
                      {"PayMoney", {{"Dollar10", 1}}}});
    StartDays({DayOf({}, "Shop")});
    ASSERT_TRUE(Game->PlayUntil([this] { return Game->Watch().DayState() == "DayCompleted"; }));
    // The event joins the day, padded to four digits, and the level: 00011 is day 1 level 1 and
    // 00012 is day 1 level 2, though the day lists a single level.
    EXPECT_THAT(TakeEvents({"level_complete"}), ElementsAre("level_complete 00011", "level_complete 00012"));
}

using ShopVisitTest = GameTest;

/// The card that a coffee customer lays on the counter before ordering.
ObjectRef counterCard(const ConvenienceStore::CVSGameController& shop) {
    const auto coffee = static_cast<std::size_t>(InnerGamesMode::Drink);
    // Both `at` calls throw if the prefab's list order or length changes, so a moved pour game
    // does not go unnoticed.
    const auto pour = shop._modeInnerGames.at(coffee)._innerGames.at(1).As<ConvenienceStore::Inner::DrinkGame>();
    return pour->_creditCardObj;
}

TEST_F(ShopVisitTest, TheCoffeeCustomersCardLiesOnTheCounterUntilThePourAndACashCustomerHasNone) {
    const auto coffee = StartLevel<ConvenienceStore::CVSGameController>("ShopCoffeeAmericano");
    const ObjectRef card = counterCard(*coffee);
    Game->Wait(0.5f);
    EXPECT_TRUE(card->IsActiveInHierarchy());
    // Stops as soon as the card is gone, so the progress read next belongs to that moment.
    ASSERT_TRUE(Game->PlayUntil([&] { return !card->IsActiveInHierarchy(); }));
    EXPECT_EQ(coffee->Progress.Value(), 2) << "taken away as the pour ends";

    const auto cash = StartLevel<ConvenienceStore::CVSGameController>("ShopScanSnacks");
    Game->Wait(0.5f);
    EXPECT_FALSE(counterCard(*cash)->IsActiveInHierarchy());
}

} // namespace
} // namespace Pellbrook::Playtest
