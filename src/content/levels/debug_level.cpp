/*
 * Registers the debug level under its name, with a scene that holds a car and two cameras; the
 * second camera starts disabled, and the level component receives both to work with.
 */
#include "services/debug/debug_level.h"

#include "content/actors/customer_rig.h"
#include "content/levels/level_kit.h"

namespace Pellbrook::Content {
namespace {

void describe(Builder root) {
    StandInCar(root);
    const Ref<Camera> atThePump = LevelCamera(root, Layout::PumpView, {}, "Camera1");
    const Ref<Camera> fromAhead = LevelCamera(root, Layout::VisitorView, {}, "Camera2");
    fromAhead->SetEnabled(false);
    root.Add<DebugLevel>({._camera1 = atThePump, ._camera2 = fromAhead});
}

} // namespace

void AddDebugLevel() {
    LevelCatalogue::Add<DebugLevel, DebugLevelData>("DebugLevel", describe);
}

} // namespace Pellbrook::Content
