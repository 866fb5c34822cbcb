#include "content/models/people/people.h"
#include "content/station/station.h"
#include "core/level/level_catalogue.h"
#include "core/level/own_customers.h"
#include "day/visitor/visitor_readying.h"
#include "engine/mesh/mesh_cache.h"
#include "shop/change/change_game_controller.h"
#include "support/game_test.h"

#include <set>
#include <thread>

namespace Pellbrook::Playtest {
namespace {

using LevelsAheadTest = GameTest;

/// The first record of each level template.
std::vector<LevelDataPtr> oneRecordOfEachLevel() {
    std::vector<LevelDataPtr> records;
    std::set<std::string> seen;
    for (const std::string& name : LevelCatalogue::RecordNames()) {
        const LevelDataPtr record = LevelCatalogue::Find(name);
        const std::string& level = record->LevelControllerPrefab.Name();
        if (level != "DebugLevel" && seen.insert(level).second) {
            records.push_back(record);
        }
    }
    return records;
}

/// What the day readies for a level while the one before plays: its template, its record's readying and the customer
/// it shows, its own or the day's. With no day around it, a level at the pump shows the rig's first customer, and the
/// change level the record's, who stands in for the day's.
std::vector<ObjectTemplate> modelsOf(const LevelDataPtr& record, const Ref<LevelControllerBase>& level) {
    std::vector<ObjectTemplate> models = LevelCatalogue::ModelsOf(record);
    std::optional<Day::DayCustomer> shown = OwnCustomers::Of(*record);
    if (const auto change = level.As<Change::ChangeGameController>()) {
        shown = change->Customer();
    }
    if (shown) {
        std::ranges::move(Visitor::CustomerModelsOf(*shown), std::back_inserter(models));
    }
    return models;
}

std::vector<MeshPtr> readyOnAWorker(const std::vector<ObjectTemplate>& models) {
    std::vector<MeshPtr> readied;
    std::thread([&] {
        readied = MeshesAskedForBy([&] {
            for (const ObjectTemplate& model : models) {
                model.ReadyInstances();
            }
        });
    }).join();
    return readied;
}

// A level that was not readied modelled its figures, its cars and its rooms in its first frame: 18 to 38 ms of logic
// at the day's end. Once readied, what is left for that frame must be small, such as a mark or a bag.
TEST_F(LevelsAheadTest, EveryLevelReadiedAheadModelsNothingLargeInItsFirstFrame) {
    constexpr int SmallMesh = 2000;
    Start();
    for (const LevelDataPtr& record : oneRecordOfEachLevel()) {
        SCOPED_TRACE(record->Name);
        const auto level = StartLevel<LevelControllerBase>(record->Name);
        const std::vector<ObjectTemplate> models = modelsOf(LevelCatalogue::Find(record->Name), level);
        // The station stays from one level to the next, as in play, and so does it from this run to the next.
        const std::vector<MeshPtr> station = MeshesAskedForBy(Content::ReadyStation);
        level->Object()->Destroy();
        Game->Step();
        ReleaseUnusedMeshes();
        const std::vector<MeshPtr> readied = readyOnAWorker(models);
        const std::vector<std::string> known = CachedMeshKeys();
        const std::size_t figures = Content::People::ModelledFigureCount();

        StartLevel<LevelControllerBase>(record->Name);
        EXPECT_EQ(Content::People::ModelledFigureCount(), figures) << "a figure was modelled in the first frame";
        for (const std::string& key : CachedMeshKeys()) {
            if (!std::ranges::binary_search(known, key)) {
                EXPECT_LT(CachedMesh(key, [] { return Mesh(); })->TriangleCount(), SmallMesh) << key;
            }
        }
    }
}

} // namespace
} // namespace Pellbrook::Playtest
