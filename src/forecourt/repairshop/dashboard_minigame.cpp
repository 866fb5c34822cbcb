/*
 * Lets the player start the engine by holding the key and letting go while the needle is in the
 * green zone. RunAsync keeps the smoke object for switchTo and hands over to rotateKeyAsync, which
 * turns touch into key and needle angles each frame. AreaOf maps the needle to a zone; a change of
 * zone switches smoke and glow, and outside the white zone the dashboard shakes. A lift in any
 * other zone lets key and needle run back, and the player may try again.
 */
#include "forecourt/repairshop/dashboard_minigame.h"

#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "services/device/haptics.h"

namespace Pellbrook::RepairShop {
namespace {

constexpr float HintLockSeconds = 1;

/// Degrees a second.
constexpr float KeyTurnSpeed = 200;
constexpr float NeedleRiseSpeed = 150;
constexpr float KeyReturnSpeed = 120;
// Twice the speed of the rise, so the needle loses a second's gain in half a second.
constexpr float NeedleFallSpeed = 300;

/// Shown angles of the needle below this are in the green zone.
constexpr float GreenZoneEnd = 90;
constexpr float RedZoneEnd = 170;
constexpr float WhiteZoneEnd = 270;

/// The shake's phase grows this fast, in radians a second, and moves this far, in metres, along each axis.
constexpr float ShakeRate = 45;
constexpr float ShakeReach = 1.0f / 300;

const Vec3 EmotePlace{0, 480, 0};
const Color GlowOn{1, 1, 1, 1};
const Color GlowOff{0, 0, 0, 1};
constexpr std::size_t GlowingMaterial = 1;

float shownYaw(const ObjectRef& object) {
    return object->LocalEuler().y;
}

} // namespace

// Each zone begins at the end of the one before, so 90 is already Red, 170 White and 270 Yellow.
// An angle of 400 is first brought back to 40, which is Green; exactly 360 is left as it is and
// counts as Yellow.
DashboardMinigame::IgnitionArea DashboardMinigame::AreaOf(float needleAngle) {
    float angle = needleAngle;
    while (angle > 360) {
        angle -= 360;
    }
    if (angle < GreenZoneEnd) {
        return IgnitionArea::Green;
    }
    if (angle < RedZoneEnd) {
        return IgnitionArea::Red;
    }
    if (angle < WhiteZoneEnd) {
        return IgnitionArea::White;
    }
    return IgnitionArea::Yellow;
}

Task<> DashboardMinigame::RunAsync(ObjectRef smokeParticle, CancellationToken ct) {
    _smokeParticle = std::move(smokeParticle);
    co_await rotateKeyAsync(std::move(ct));
}

Task<> DashboardMinigame::rotateKeyAsync(CancellationToken ct) {
    _longTapTutorialController->SetLockTime(HintLockSeconds);
    _longTapTutorialController->Show();
    float key = shownYaw(_keyHole);
    float needle = shownYaw(_needle);
    // A needle that begins in the white zone causes no switch, so smoke and glow stay as they are
    // until it leaves that zone.
    _area = IgnitionArea::White;
    float shakePhase = 0;

    const ObjectRef shaking = Object()->Parent()->Parent();
    // Puts the camera beside the shaken object instead of beneath it, so that the dashboard
    // judders in view and the view itself stays still.
    _mainCamera->Object()->SetParent(shaking->Parent(), Keep::WorldPose);

    bool isStarted = false;
    _isTakingTouches = true;
    while (!ct.IsCancelled() && !isStarted) {
        const float dt = Time::Delta();
        if (Pointer::WentUp()) {
            // Judged by the needle as last drawn, which is what the player saw when letting go;
            // neither angle moves in the frame of a lift.
            if (shownYaw(_needle) < GreenZoneEnd) {
                _emotion->SetPosition(EmotePlace);
                _emotion->Play(EmotionType::Smile);
                isStarted = true;
            }
        } else if (Pointer::WentDown()) {
            Haptics::Play(HapticPattern::MediumImpact);
        } else if (Pointer::IsHeld()) {
            Haptics::Play(HapticPattern::LightImpact);
            key += KeyTurnSpeed * dt;
            needle += NeedleRiseSpeed * dt;
        } else {
            key -= KeyReturnSpeed * dt;
            needle -= NeedleFallSpeed * dt;
        }
        key = std::clamp(key, KeyHoleMinRotation, KeyHoleMaxRotation);
        needle = std::clamp(needle, NeedleMinRotation, NeedleMaxRotation);

        const IgnitionArea area = AreaOf(needle);
        // Smoke and glow are touched only when the zone changes, not in every frame.
        if (area != _area) {
            switchTo(area);
            _area = area;
        }
        if (area != IgnitionArea::White) {
            shakePhase += ShakeRate * dt;
            shake(shakePhase);
        }
        _keyHole->SetLocalEuler({0, key, 0});
        _needle->SetLocalEuler({0, needle, 0});
        co_await NextStep();
    }
    // Reached after a start and after a cancellation alike.
    _isTakingTouches = false;
}

void DashboardMinigame::switchTo(IgnitionArea area) {
    // Smoke belongs to Red and the glow to Green, so entering White or Yellow puts out both.
    _smokeParticle->SetActive(area == IgnitionArea::Red);
    Material& glow = _greenRenderer->OwnMaterial(GlowingMaterial);
    const bool isGreen = area == IgnitionArea::Green;
    glow.SetColor(MaterialKeys::EmissionColor, isGreen ? GlowOn : GlowOff);
    glow.SetKeyword(MaterialKeys::Emission, isGreen);
}

// The offsets add up from frame to frame, so the dashboard wanders as it judders.
void DashboardMinigame::shake(float amount) {
    // Has to be the same ancestor that rotateKeyAsync takes the camera out of.
    const ObjectRef shaking = Object()->Parent()->Parent();
    shaking->SetLocalPosition(shaking->LocalPosition() +
                              Vec3(std::sin(amount) * ShakeReach, std::cos(amount) * ShakeReach, 0));
}

} // namespace Pellbrook::RepairShop
