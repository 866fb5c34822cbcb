/*
 * Puts together the scene of a level in which a tanker is driven along courses, and enters it in
 * the level catalogue. The on-screen controls are made first, because each course is handed the
 * steering wheel. The tanker comes before the cameras, which follow its body, and the game
 * controller is added last, once the parts it refers to exist. A separate entry under the same
 * level name readies the scenery of the one course that a record asks for.
 */
#include "content/levels/delivery/course_kit.h"
#include "content/levels/delivery/course_scenery_show.h"
#include "content/levels/delivery/drive_controls.h"
#include "content/levels/delivery/tanker_rig.h"
#include "content/levels/level_kit.h"
#include "content/models/vehicles/tanker.h"
#include "engine/physics/rigid_body.h"
#include "forecourt/gasdelivery/car_controller.h"
#include "forecourt/gasdelivery/gas_delivery_cam.h"
#include "forecourt/gasdelivery/gas_delivery_data.h"
#include "forecourt/gasdelivery/gas_delivery_game_controller.h"
#include "forecourt/gasdelivery/stage_props.h"

namespace Pellbrook::Content {
namespace {

using namespace GasDelivery;

// The driving view hangs behind and above the tanker and looks ahead of it, so that the way shows in the upper half.
const Vec3 ChaseOffset{0, 17, -11.5f};
const Vec3 ChaseLookAhead{0, 0, 2.5f};
constexpr float ChaseLag = 0.25f;
constexpr float ChaseFieldOfView = 48;
const FogRange CourseFog{34, 100};

// From eye to look-at point is (0, 17, -14), so the focus lies about 22 units away and the view
// tips down by about 50 degrees.
Ref<VirtualCamera> chaseShot(Builder rig, ObjectRef body) {
    return rig.Child("VcamDefault")
        .Add<VirtualCamera>({
            ._fieldOfView = ChaseFieldOfView,
            ._focusDistance = glm::length(ChaseOffset - ChaseLookAhead),
            ._follow = body,
            ._followOffset = ChaseOffset,
            ._followLag = ChaseLag,
            ._lookAt = body,
            ._lookAtOffset = ChaseLookAhead,
        });
}

/// `side` is 1 for the tanker's right, -1 for its left.
Ref<VirtualCamera> fillingShot(Builder rig, std::string name, ObjectRef body, float side) {
    // Only x changes sign, so one description serves either side: with `side` at -1, a point (a,
    // b, c) becomes (-a, b, c).
    const Vec3 mirror{side, 1, 1};
    const auto shot = rig.Child(std::move(name))
                          .Add<VirtualCamera>({
                              ._fieldOfView = FillingView.FieldOfView,
                              ._focusDistance = FillingView.Distance,
                              ._follow = body,
                              ._followOffset = FillingView.Position() * mirror,
                              ._lookAt = body,
                              ._lookAtOffset = FillingPoint * mirror,
                          });
    // Off from the start, so that it does not compete with the driving view before a filling
    // begins.
    shot->SetEnabled(false);
    return shot;
}

// `firstTarget` is the place where the tanker will start. The camera is set there with the chase
// shot's own offset, lens and focus, so the first picture already matches that shot.
Ref<GasDeliveryCam> addCameras(Builder root, ObjectRef body, Vec3 firstTarget) {
    const Builder rig = root.Child("Cameras");
    const Vec3 firstPosition = firstTarget + ChaseOffset;
    const Ref<Camera> camera = rig.Child("Camera")
                                   .At(firstPosition)
                                   .Facing(firstTarget + ChaseLookAhead)
                                   .Add<Camera>({._fieldOfView = ChaseFieldOfView,
                                                 ._focusDistance = glm::length(ChaseOffset - ChaseLookAhead),
                                                 ._fog = CourseFog});
    const Ref<CameraBrain> brain = camera->Object()->Add<CameraBrain>({._rig = rig});
    return rig.Add<GasDeliveryCam>({
        ._brain = brain,
        ._vcam = {.VcamDefault = chaseShot(rig, body),
                  .VcamRefueling1 = fillingShot(rig, "VcamRefueling1", body, 1),
                  .VcamRefueling2 = fillingShot(rig, "VcamRefueling2", body, -1)},
    });
}

void describe(Builder root) {
    const DriveControlParts controls = DriveControls(root);
    const Builder courses = root.Child("Courses");
    std::array<Ref<StageProps>, StageCount> stages;
    // The index is cast straight to a stage, so the values of `StageType` must run from 0 to
    // `StageCount` - 1 without gaps.
    for (int index = 0; index < StageCount; ++index) {
        stages[static_cast<std::size_t>(index)] = BuildCourse(courses, static_cast<StageType>(index), controls.Wheel);
    }
    const Ref<CarController> tanker = TankerRig(root);
    const CourseLayout& first = CourseOf(StageType::Stage1);
    // `Start` is a point on the ground plan, whose y is the world's z: an origin of (100, 0, 0)
    // and a start of (3, 5) give (103, 0, 5).
    const Vec3 firstStart = first.Origin + Vec3(first.Start.x, 0, first.Start.y);

    root.Add<GasDeliveryGameController>({
        ._cam = addCameras(root, tanker->_carBody->Object(), firstStart),
        ._driveController = controls.Controller,
        ._carController = tanker,
        ._stageProps = stages,
        ._screenFade = controls.Fade,
        ._retry = controls.Retry,
    });
}

} // namespace

/// The tanker serves every course; the course's scenery is readied for the record that drives it.
void AddGasDeliveryLevel() {
    LevelCatalogue::Add<GasDeliveryGameController, GasDeliveryData>("GasDelivery", describe, Vehicles::ReadyTanker);
    LevelCatalogue::AddRecordReadying("GasDelivery", [](const LevelDataBase& record) {
        // The cast is unchecked. It holds because this level name is registered with
        // `GasDeliveryData` as its record type.
        ReadyCourseScenery(static_cast<const GasDeliveryData&>(record).Stage());
    });
}

} // namespace Pellbrook::Content
