/*
 * Holds the scene objects and the running state of the jump start. RunAsync is the way in: it
 * resets the private state and then drives pick and drag, while onProngEnter answers the clamps'
 * events. These share _dragged, _attached and _isDone, and DraggedProng and AttachedCount let
 * others read how far the game has come.
 */
#pragma once

#include "engine/physics/physics.h"
#include "forecourt/repairshop/dashboard_minigame.h"
#include "forecourt/repairshop/prong_controller.h"
#include "forecourt/repairshop/repair_game_base.h"

namespace Pellbrook {
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::RepairShop {

struct BatteryGameFields {
    // Its object is switched on and its game run after both clamps are attached and the camera has
    // moved.
    Ref<DashboardMinigame> _dahsboardGame;
    Ref<Camera> _mainCamera;
    Ref<UITutorialControllerV2> _blueProngsTutoral;
    Ref<UITutorialControllerV2> _redProngsTutoral;
    Ref<Emotion> _emotion;
    /// Where the camera goes to show the dashboard.
    ObjectRef _cameraZoomOut;
    Ref<ProngController> _blueProng;
    Ref<ProngController> _redProng;
    ObjectRef _transparentBlueProng;
    ObjectRef _transparentRedProng;
    ObjectRef _blueSparkEffect;
    ObjectRef _redSparkEffect;
    ObjectRef _smokeParticle;
};

/// A jump start: both clamps onto the battery's posts, then the engine is started on the dashboard.
class BatteryGame : public Authored<BatteryGameFields, RepairGameBase> {
public:
    /// The surface that a dragged clamp slides over.
    static constexpr std::string_view TouchSurfaceName = "BatteryTouchCollider";
    // onProngEnter compares these with the touched object's name, so they must change together
    // with the names in the scene, or no clamp attaches.
    static constexpr std::string_view BlueTargetName = "BlueProngTransparent";
    static constexpr std::string_view RedTargetName = "RedProngTransparent";

    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    Task<> RunAsync(CancellationToken ct) override;

    Ref<ProngController> DraggedProng() const { return _dragged; }
    int AttachedCount() const { return _attached; }

private:
    void pick(const std::vector<RayHit>& hits);
    void drag(const std::vector<RayHit>& hits);
    std::vector<RayHit> hitsUnderFinger() const;
    void onProngEnter(ObjectRef touched, std::string_view targetName, Ref<ProngController> prong, ObjectRef spark,
                      Ref<UITutorialControllerV2> hint);
    Task<> zoomOutAsync();
    Task<> shakeCarAsync(CancellationToken ct);
    Task<> rumbleAsync(CancellationToken ct);

    // Null while no clamp is being dragged, which includes the rest of a touch that has just
    // attached one.
    Ref<ProngController> _dragged;
    int _attached = 0;
    bool _isDone = false;
};

} // namespace Pellbrook::RepairShop
