#pragma once

#include "day/day_camera.h"
#include "day/decorations/decoration_system.h"

// The steps of `BuildStation`.

namespace Pellbrook::Content::Station {

/// The figures at home, the crew, the mascot and the pets, are a few dozen pixels tall: posed every other frame they
/// look the same, for half the time. Half of them pose on the frames between, so that no frame poses them all.
constexpr int HomeFigurePoseStride = 2;
/// Metres round a figure's feet that hold the whole of it, arms raised: out of the camera's view, as in the levels
/// that are played elsewhere in the town, it is not posed.
constexpr float HomeFigureReach = 2.5f;
constexpr float PetReach = 1.5f;

/// All that no upgrade changes: the town, the lot, the sign and the pump that the levels use.
void BuildSurroundings(Builder root);

/// Each of these lists is in level order.
std::vector<Ref<Day::Equipment>> BuildEquipment(Builder root);
std::vector<Ref<Day::StaffController>> BuildStaff(Builder root);
std::vector<Ref<Day::AttractingCar>> BuildTraffic(Builder root);

Ref<Day::MascotController> BuildMascot(Builder root);
void BuildPets(Builder root);
Ref<Day::DayCamera> BuildCameraRig(Builder root);

// Build what the steps above show, so that they find it built. They touch no scene, and may run on a worker thread.
void ReadySurroundings();
void ReadyEquipment();
void ReadyTraffic();
/// The staff and the mascot.
void ReadyCrew();

} // namespace Pellbrook::Content::Station
