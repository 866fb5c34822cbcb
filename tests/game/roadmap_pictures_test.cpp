/*
 * Checks that the roadmap's pictures follow the day records and their order in the list. The
 * fixture edits its own copy of the content before the game starts on it. The tests then compare
 * the pictures for the list with and without the new day, the icons on the roadmap screen, and a
 * table of named days.
 */
#include "app/game_start.h"
#include "content/screens/roadmap_pictures.h"
#include "day/screens/ui_manager.h"
#include "engine/base/files.h"
#include "engine/base/temporary_directory.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Content::JobIcon;

/// Place 3 of the list, counted from 1.
constexpr int InsertedAt = 3;

/// The game on a copy of its content in which a contributor has put a new day, a second robbery, at place 3.
struct RoadmapPictures : GameTest {
    RoadmapPictures() {
        std::filesystem::copy(DefaultContentDirectory(), Copy.Path(), std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(Copy.Path() / "Days/Holdup.json", Copy.Path() / "Days/Inserted.json");
        std::string list = ReadFile(Copy.Path() / "GameData_4.txt").value();
        std::size_t place = 0;
        for (int line = 1; line < InsertedAt; ++line) {
            place = list.find('\n', place) + 1;
        }
        list.insert(place, "Inserted,1\n");
        WriteFileAtomically(Copy.Path() / "GameData_4.txt", list);
        Start({.ContentDirectory = Copy.Path()});
    }

    // Members are destroyed before the base class, so without this `Copy` would go while the
    // base's `Game` still runs on it.
    ~RoadmapPictures() override { Game.reset(); }

    TemporaryDirectory Copy;
};

TEST_F(RoadmapPictures, FollowADayInsertedIntoTheList) {
    const GameData list = GameData::ParseGameData(4);
    ASSERT_EQ(list.EntryOfDay(InsertedAt).Name, "Inserted");
    std::vector<GameData::DayListData> before = list.AllDayListData();
    before.erase(before.begin() + InsertedAt - 1);
    const auto was = Content::RoadmapPictures(GameData(before));
    const auto is = Content::RoadmapPictures(list);

    EXPECT_EQ(is[InsertedAt - 1], JobIcon::Robber);
    // Nodes 0 and 1 keep their pictures and old node 2 is now node 3. The last old picture has
    // moved off the end, hence the shorter loop.
    for (int node = 0; node + 1 < UIRoadmap::Count; ++node) {
        EXPECT_EQ(is[node < InsertedAt - 1 ? node : node + 1], was[node]) << "node " << node;
    }
    const Ref<UIRoadmap> roadmap = UIManager::GetUIRoadmap();
    for (int node = 0; node < UIRoadmap::Count; ++node) {
        EXPECT_EQ(roadmap->_icons.at(node).Sprite, Content::Icons::Get(is[node])) << "node " << node;
    }
}

TEST_F(RoadmapPictures, ShowTheMiniGameThatMakesTheDay) {
    const struct {
        const char* Day;
        JobIcon Picture;
    } days[] = {
        {"FirstDay", JobIcon::Gauge},  {"PrepaidSedan", JobIcon::Till}, {"Taxi", JobIcon::Till},
        {"Holdup", JobIcon::Robber},   {"Showroom", JobIcon::Wheel},    {"Valet2", JobIcon::Vacuum},
        {"WeeklyShop", JobIcon::Card}, {"Breakdown", JobIcon::Spanner}, {"Commuter", JobIcon::Parking},
    };
    for (const auto& [day, picture] : days) {
        EXPECT_EQ(Content::DayPicture(*DayData::GetDayData(day)), picture) << day;
    }
}

} // namespace
} // namespace Pellbrook::Playtest
