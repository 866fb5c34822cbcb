/*
 * Registers the "Sample" level, whose root gets the car from StandInCar and a game controller with
 * a camera set to Layout::PumpView.
 */
#include "content/actors/customer_rig.h"
#include "content/levels/level_kit.h"
#include "core/level/sample_game_controller.h"

namespace Pellbrook::Content {
namespace {

void describe(Builder root) {
    StandInCar(root);
    root.Add<Sample::SampleGameController>({._camera = LevelCamera(root, Layout::PumpView)});
}

} // namespace

void AddSampleLevel() {
    LevelCatalogue::Add<Sample::SampleGameController, SampleData>("Sample", describe);
}

} // namespace Pellbrook::Content
