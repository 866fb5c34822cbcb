#include "day/visitor/visitor_readying.h"
#include "engine/mesh/mesh_cache.h"
#include "shop/change/change_game_controller.h"
#include "support/game_test.h"

#include <thread>

namespace Pellbrook::Playtest {
namespace {

using TillReadyingTest = GameTest;

struct TillLevel {
    std::string Record;
    std::string Template;
};

// The day readies a level on a worker while the level before plays, and with it the day's customer, whom the change
// level seats in its car. What the level's first frame still models must be small: the till, the grade table and the
// customers' cars took most of a stalled frame.
TEST_F(TillReadyingTest, AReadiedTillLevelLeavesOnlySmallMeshesForItsFirstFrame) {
    constexpr int SmallMesh = 2000;
    for (const TillLevel& till : {TillLevel{"Change17", "Levels/Change"}, TillLevel{"Prepaid82", "Levels/Prepaid"}}) {
        SCOPED_TRACE(till.Record);
        const auto level = StartLevel<LevelControllerBase>(till.Record);
        std::vector<ObjectTemplate> models{FindTemplate(till.Template)};
        if (const auto change = level.As<Change::ChangeGameController>()) {
            std::ranges::move(Visitor::CustomerModelsOf(change->Customer()), std::back_inserter(models));
        }
        // The station stays, as in play.
        level->Object()->Destroy();
        Game->Step();
        ReleaseUnusedMeshes();
        std::thread([&] {
            for (const ObjectTemplate& model : models) {
                model.ReadyInstances();
            }
        }).join();
        const std::vector<std::string> readied = CachedMeshKeys();
        EXPECT_GT(readied.size(), 10U);

        StartLevel<LevelControllerBase>(till.Record);
        for (const std::string& key : CachedMeshKeys()) {
            if (!std::ranges::binary_search(readied, key)) {
                EXPECT_LT(CachedMesh(key, [] { return Mesh(); })->TriangleCount(), SmallMesh) << key;
            }
        }
    }
}

} // namespace
} // namespace Pellbrook::Playtest
