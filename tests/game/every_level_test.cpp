/*
 * Turns each file of the content's `Levels` folder into a test parameter and plays that level to a
 * win, once straight away and once after seeded monkey input. A new level file is covered without
 * a change here.
 */
#include "app/game_start.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

std::vector<std::string> levelRecords() {
    std::vector<std::string> records;
    for (const auto& file : std::filesystem::directory_iterator(DefaultContentDirectory() / "Levels")) {
        records.push_back(file.path().stem());
    }
    // Directory order is unspecified, so sorting keeps the test order the same on every machine.
    std::ranges::sort(records);
    return records;
}

struct EveryLevel : GameTest, ::testing::WithParamInterface<std::string> {};

TEST_P(EveryLevel, IsWonByTouchAtBothRatesAndShapes) {
    for (const auto& [rate, size] : {std::pair{60, Vec2i(540, 960)}, {30, Vec2i(540, 1260)}}) {
        Start({.FramesPerSecond = rate, .WindowSize = size, .Level = GetParam()});
        EXPECT_TRUE(Game->PlayLevel()) << rate << " frames a second";
    }
}

TEST_P(EveryLevel, IsWonAfterAMonkey) {
    // Rates and shapes are paired the other way round from the test above, so both tests together
    // cover all four pairs.
    for (const auto& [rate, size] : {std::pair{30, Vec2i(540, 960)}, {60, Vec2i(540, 1260)}}) {
        Start({.Seed = static_cast<std::uint64_t>(rate),
               .FramesPerSecond = rate,
               .WindowSize = size,
               .Level = GetParam()});
        Game->Monkey(10);
        EXPECT_TRUE(Game->PlayLevel()) << rate << " frames a second";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, EveryLevel, ::testing::ValuesIn(levelRecords()),
                         [](const auto& record) { return record.param; });

} // namespace
} // namespace Pellbrook::Playtest
