#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
class MeshRenderer;
} // namespace Engine

namespace Pellbrook {
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::RepairShop {

struct DashboardMinigameFields {
    Ref<Camera> _mainCamera;
    Ref<UITutorialControllerV2> _longTapTutorialController;
    /// Its second material glows while the needle is in the green zone.
    Ref<MeshRenderer> _greenRenderer;
    Ref<Emotion> _emotion;
    /// The ignition key and the gauge's needle, both turned about their local y.
    ObjectRef _keyHole;
    ObjectRef _needle;
    ObjectRef _smokeParticle;
};

/// Starting the engine: the player holds the key until the needle stands in the green zone, and lets go.
///
/// The dashboard's grandparent is the part that shakes while the engine labours; the camera is taken out of it.
class DashboardMinigame : public Authored<DashboardMinigameFields> {
public:
    /// The key's travel, in degrees about its local y.
    static constexpr float KeyHoleMinRotation = 325;
    static constexpr float KeyHoleMaxRotation = 390;
    /// The needle's travel, in degrees about its local y; above 360 it has gone round past its zero.
    static constexpr float NeedleMinRotation = 180;
    static constexpr float NeedleMaxRotation = 510;

    enum class IgnitionArea { White = 0, Yellow = 1, Green = 2, Red = 3 };

    /// The band of the dial under a needle angle in [`NeedleMinRotation`, `NeedleMaxRotation`].
    static IgnitionArea AreaOf(float needleAngle);

    /// Ends when the engine has started.
    Task<> RunAsync(ObjectRef smokeParticle, CancellationToken ct);

    IgnitionArea CurrentArea() const { return _area; }
    /// The key can be turned: from the hint until the engine has started.
    bool IsTakingTouches() const { return _isTakingTouches; }

private:
    Task<> rotateKeyAsync(CancellationToken ct);
    void switchTo(IgnitionArea area);
    void shake(float amount);

    IgnitionArea _area = IgnitionArea::White;
    bool _isTakingTouches = false;
};

} // namespace Pellbrook::RepairShop
