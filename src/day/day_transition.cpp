/*
 * Takes the view from one level to the next, or between stages of one level, by a camera flight, a
 * fade or a plain cut, with an ad in the middle if asked. Light, sky and fog change along with it,
 * and a new level also sets its decorations. Flights are shown by a separate transition camera,
 * which takes over from the old camera and hands over to the new one. The level being left is at
 * most hidden here; destroying it is up to the caller.
 */
#include "day/day_transition.h"

#include "day/camera_flight.h"

#include "day/decorations/decoration_system.h"
#include "day/ui_transition.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_manager.h"

namespace Pellbrook::Day {
namespace {

constexpr float FlightSecondsPerMetre = 0.5f;
constexpr float ShortestFlight = 0.5f;
constexpr float LongestFlight = 2;
constexpr float LightTurnSeconds = 1;
constexpr float DefaultFadeSeconds = 1;
constexpr float BlackSeconds = 0.1f;

Task<> showAdIf(bool isWithAds) {
    // An empty task stands for no ad, so callers can await the result either way.
    return isWithAds ? AdManager::Instance().ShowInterstitialAsync() : Task<>();
}

void copyCamera(Ref<Camera> cameraFrom, Ref<Camera> cameraTo) {
    cameraTo->Object()->SetPosition(cameraFrom->Object()->Position());
    cameraTo->Object()->SetRotation(cameraFrom->Object()->Rotation());
    cameraTo->SetFieldOfView(cameraFrom->FieldOfView());
    // The same shot at both ends with a weight of 0 gives exactly the first camera's atmosphere.
    cameraTo->BlendAtmosphere(cameraFrom->Shot(), cameraFrom->Shot(), 0);
}

/// With no next camera, the view stays.
void cut(Ref<Camera> prevCamera, Ref<Camera> nextCamera) {
    if (nextCamera) {
        prevCamera->SetEnabled(false);
        nextCamera->SetEnabled(true);
    }
}

} // namespace

void DayTransition::SetupDay() {
    // A turn still running would go on to overwrite the rotation set next.
    Tween::KillAll(_light);
    _light->SetRotation({});
    setSkyAndFog(true);
}

Task<Ref<LevelControllerBase>> DayTransition::Transit(TransitionType transitionType,
                                                      Ref<LevelControllerBase> currentLevelController,
                                                      DayLevelData nextDayLevelData, float duration, bool isWithAds,
                                                      std::shared_ptr<DayCustomize> dayCustomize) {
    Ref<LevelControllerBase> next;
    switch (transitionType) {
    case TransitionType::Camera: {
        const Ref<Camera> prevCamera = currentLevelController->GetMainCamera();
        // The next level is made before the flight, because its camera gives the flight's end. The
        // current level stays active, so both can be seen on the way.
        next = instantiateLevel(nextDayLevelData, dayCustomize);
        // Held back until the transition camera has taken over, so the old view does not change
        // its light and sky under the player's eyes.
        const auto onStart = [this, level = nextDayLevelData.LevelData] {
            rotateLight(level->LightAngleY, LightTurnSeconds);
            setDecoration(*level);
            setSkyAndFog(!level->DisableSkyAndFog);
        };
        co_await transitWithCamera(prevCamera, next->GetMainCamera(), onStart, duration, isWithAds);
        co_return next;
    }
    case TransitionType::Fade: {
        // Capturing by reference works because this coroutine waits for the fade to end, and its
        // frame keeps the captured values alive until then.
        const auto onHalf = [&] { next = replaceLevel(currentLevelController, nextDayLevelData, dayCustomize); };
        co_await transitWithFade(onHalf, duration, isWithAds);
        co_return next;
    }
    case TransitionType::Immediately:
        co_await showAdIf(isWithAds);
        next = replaceLevel(currentLevelController, nextDayLevelData, dayCustomize);
        next->GetMainCamera()->SetEnabled(true);
        co_return next;
    }
    Raise("Invalid transition type.{}", EnumName(transitionType));
}

Task<> DayTransition::Transit(LevelControllerBase::TransitionData transitionData, Ref<Camera> prevCamera,
                              bool isWithAds) {
    // Shared by the three ways, which differ in when they call it and how long the light takes. A
    // stage stays within its level, so decorations are left as they are.
    const auto setScene = [&](float lightSeconds) {
        rotateLight(transitionData.LightAngleY, lightSeconds);
        setSkyAndFog(!transitionData.IsDisableSkyAndFog);
    };
    const float duration = transitionData.Duration;
    switch (transitionData.TransitionType) {
    case TransitionType::Camera:
        co_return co_await transitWithCamera(
            prevCamera, transitionData.NextCamera, [&] { setScene(duration); }, duration, isWithAds);
    case TransitionType::Fade: {
        const auto onHalf = [&] {
            cut(prevCamera, transitionData.NextCamera);
            setScene(duration);
        };
        co_return co_await transitWithFade(onHalf, duration, isWithAds);
    }
    case TransitionType::Immediately:
        co_await showAdIf(isWithAds);
        cut(prevCamera, transitionData.NextCamera);
        co_return setScene(0);
    }
    Raise("The argument \"TransitionType\" is out of range: {}", EnumName(transitionData.TransitionType));
}

Subscription DayTransition::RotateLightTemporary(Vec3 angle) {
    const Subscription turn(&Owner::Current());
    // Read before the light is turned, since this is what disposal restores.
    const Vec3 earlier = _light->Euler();
    _light->SetEuler(angle);
    // Disposal may come after the light has gone, hence the check. The light is captured directly,
    // so the callback does not depend on this object.
    turn.OnDispose([light = _light, earlier] {
        if (light) {
            light->SetEuler(earlier);
        }
    });
    return turn;
}

void DayTransition::ApplySettingsOf(const LevelDataBase& level) {
    setDecoration(level);
    // A duration of 0 puts the light in place at once, without a visible turn.
    rotateLight(level.LightAngleY, 0);
    setSkyAndFog(!level.DisableSkyAndFog);
}

Ref<LevelControllerBase> DayTransition::instantiateLevel(const DayLevelData& dayLevelData,
                                                         std::shared_ptr<DayCustomize> dayCustomize) {
    const ObjectRef root = dayLevelData.LevelData->LevelControllerPrefab.Instantiate(_levelParent);
    const Ref<LevelControllerBase> controller = root->Get<LevelControllerBase>();
    // The controller gets its level data before it is returned, so callers may ask it for its
    // camera straight away.
    controller->Wake(dayLevelData.LevelData, std::move(dayCustomize));
    return controller;
}

Ref<LevelControllerBase> DayTransition::replaceLevel(Ref<LevelControllerBase> current, const DayLevelData& dayLevelData,
                                                     std::shared_ptr<DayCustomize> dayCustomize) {
    ApplySettingsOf(*dayLevelData.LevelData);
    // Only hidden, since the level left may be home, which has to outlast the levels; the day's
    // flow destroys the others itself.
    current->GetRootGameObject()->SetActive(false);
    return instantiateLevel(dayLevelData, std::move(dayCustomize));
}

Task<> DayTransition::transitWithCamera(Ref<Camera> prevCamera, Ref<Camera> nextCamera, std::function<void()> onStart,
                                        float duration, bool isWithAds) {
    const float distance = glm::distance(prevCamera->Object()->Position(), nextCamera->Object()->Position());
    if (distance <= 0) {
        co_return co_await showAdIf(isWithAds);
    }
    // The transition camera takes the old camera's exact view before the switch, so the switch
    // cannot be seen. The next camera is disabled as well, or it could draw its own view during
    // the flight.
    copyCamera(prevCamera, _transitionCamera);
    nextCamera->SetEnabled(false);
    cut(prevCamera, _transitionCamera);
    co_await NextFrame();

    onStart();
    if (duration <= 0) {
        // Without a given duration the distance decides: 3 metres take 1.5 seconds, 0.4 metres are
        // raised from 0.2 to 0.5, and 10 metres are held to 2 instead of 5.
        duration = std::clamp(distance * FlightSecondsPerMetre, ShortestFlight, LongestFlight);
    }
    const Tween flight = startFlight(prevCamera, nextCamera, duration);
    co_await Delay(duration / 2);
    // The flight stands still at about its midpoint while the ad shows, then flies its second
    // half. A flight of 2 seconds pauses after 1.
    flight.Pause();
    co_await showAdIf(isWithAds);
    flight.Play();
    co_await Delay(duration / 2);
    // The delays and the tween are timed separately, so the tween is ended here before the next
    // camera takes over.
    flight.Kill();
    cut(_transitionCamera, nextCamera);
}

Tween DayTransition::startFlight(Ref<Camera> prevCamera, Ref<Camera> nextCamera, float duration) {
    const CameraShot from = prevCamera->Shot();
    const CameraShot to = nextCamera->Shot();
    // Both shots are captured by value: the tween calls this long after the function has returned,
    // and the path stays fixed even if either camera moves.
    const auto fly = [this, from, to](float t) {
        const Viewpoint view = FlightViewpoint(from, to, t);
        const ObjectRef flyer = _transitionCamera->Object();
        flyer->SetPosition(view.Position);
        flyer->SetRotation(view.Rotation);
        _transitionCamera->SetFieldOfView(view.FieldOfView);
        _transitionCamera->BlendAtmosphere(from, to, t);
    };
    return Tween::Value(this, 0.0f, 1.0f, duration, fly).Eased(Ease::InOutSine);
}

Task<> DayTransition::transitWithFade(std::function<void()> onHalf, float duration, bool isWithAds) {
    // Half goes to fading out and half to fading in: 3 seconds give 1.5 each, and no duration
    // gives 0.5 each. The black pause and any ad come on top.
    const float half = (duration > 0 ? duration : DefaultFadeSeconds) / 2;
    co_await _uiTransition->ShowFadeoutAsync(half);
    co_await Delay(BlackSeconds);
    co_await showAdIf(isWithAds);
    // Runs after the ad and before the fade in, so the change of scene happens behind the black
    // screen.
    onHalf();
    co_await _uiTransition->ShowFadeinAsync(half);
}

void DayTransition::rotateLight(float angleY, float duration) {
    // Only the angle about y changes; x and z keep the values they have now, even if an earlier
    // turn was still under way.
    const Vec3 angles = _light->Euler();
    Tween::KillAll(_light);
    const Tween turn = Tween::Euler(_light, {angles.x, angleY, angles.z}, std::max(duration, 0.0f));
    // Completing the tween here has the light in place before the function returns, instead of at
    // the next tween update.
    if (duration <= 0) {
        turn.Complete();
    }
}

void DayTransition::setSkyAndFog(bool isEnabled) {
    Service<Atmosphere>().IsFogOn = isEnabled;
    _sky->SetActive(isEnabled);
}

void DayTransition::setDecoration(const LevelDataBase& level) {
    // Types in neither list keep their state from earlier levels. A type in both ends up inactive,
    // because the second loop runs last.
    for (const EquipmentType type : level.ActiveEquipmentDecorations) {
        _decorationSystem->SetEquipmentActive(type, true);
    }
    for (const EquipmentType type : level.DeactiveEquipmentDecorations) {
        _decorationSystem->SetEquipmentActive(type, false);
    }
}

} // namespace Pellbrook::Day
