#include "support/day_test.h"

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
    EXPECT_THAT(TakeEvents({"level_complete"}), ElementsAre("level_complete 00011", "level_complete 00012"));
}

} // namespace
} // namespace Pellbrook::Playtest
