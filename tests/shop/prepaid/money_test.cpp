/*
 * Checks the sums of bills and coins, and that a cash record which could not be played is refused
 * as it is read. The record tests fill one varying part into a JSON template and look for the
 * reason in the error.
 */
#include "core/level/level_catalogue.h"
#include "shop/prepaid/money.h"
#include "support/game_test.h"

namespace Pellbrook::Prepaid {
namespace {

using enum MoneyKind;
using namespace MoneyAmountCalculator;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(MoneyTest, SumsAreExactAndSkipEmptySlots) {
    EXPECT_EQ(Sum(Cent25, 3), 75);
    // Credit is worth no cash, whatever its count.
    EXPECT_EQ(Sum(Credit, 7), 0);
    EXPECT_EQ(AllSum({}), 0);
    // 1000 + 300 cents; the empty slot adds nothing.
    EXPECT_EQ(AllSum({{MoneyData{Dollar10, 1}, std::nullopt, MoneyData{Dollar1, 3}}}), 1300);
    // Cents are cut off, not rounded: 699 is still $6.
    EXPECT_EQ(DollarText(699), "$6");
}

using CashRecordTest = Playtest::GameTest;

TEST_F(CashRecordTest, ARecordThatCouldNotBePlayedIsRefusedWithTheReason) {
    // The text goes in unquoted, so a case can pass several entries or a null.
    const auto prepaid = [](std::string_view received) {
        return fmt::format(R"({{"Type": "PrepaidData", "LevelControllerPrefab": "Levels/Prepaid",
            "Register": {{"Dollers": [{{"Kind": "Dollar5"}}, null, {{"Kind": "Cent25"}}]}},
            "Received": {{"Dollers": [{}]}}}})",
                           received);
    };
    // The only pocket is for ones, so 7 fails: its change needs a five.
    const auto change = [](std::string_view amount) {
        return fmt::format(R"({{"Type": "ChangeData", "LevelControllerPrefab": "Levels/Change", "ChangeAmount": {},
            "Register": {{"Dollers": [{{"Kind": "Dollar1"}}]}}}})",
                           amount);
    };
    const auto read = [](const std::string& json) {
        LevelCatalogue::Read(RecordValue::Parse(json, "Bad.json"), "Bad");
    };
    const std::pair<std::string, std::string> cases[] = {
        {prepaid(R"({"Kind": "Cent25", "Amount": 4})"), "Cent25 is no bill"},
        {prepaid(R"({"Kind": "Dollar5", "Amount": 0}, null)"), "holds no bill"},
        {prepaid(R"({"Kind": "Dollar5", "Amount": -1})"), "negative"},
        {prepaid(R"({"Kind": "Dollar20", "Amount": 1})"), "no slot for the received Dollar20"},
        {change("0"), "at least one dollar"},
        {change("2.5"), "whole number"},
        {change("7"), "no slot for the pocket of Dollar5"},
    };

    Start({.Level = "Prepaid25"});
    // An empty slot beside a real bill is fine. This also shows that the template itself is valid,
    // so the refusals come from the part filled in.
    EXPECT_NO_THROW(read(prepaid(R"(null, {"Kind": "Dollar5", "Amount": 2})")));
    for (const auto& [json, reason] : cases) {
        EXPECT_THAT([&] { read(json); }, ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

} // namespace
} // namespace Pellbrook::Prepaid
