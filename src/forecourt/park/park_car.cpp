/*
 * Records the route drawn for one car, draws it as a band, and places the car along it. The
 * controller writes the finger's state into the car, and OnUpdate adds route points from it; the
 * controller also calls DoMovePath with the distance driven so far. A route that snaps to the spot
 * sets _parkF, and only such a route can end in arrive() and set Parking. Clear erases the route,
 * while Restore resets the car and keeps the route, so a full reset needs both.
 */
#include "forecourt/park/park_car.h"

#include "core/actors/customer_car.h"
#include "core/actors/emotion.h"
#include "engine/particles/particle_system.h"
#include "engine/render/polyline.h"
#include "engine/runtime/time.h"
#include "engine/ui/text.h"
#include "forecourt/park/park_car_body.h"
#include "forecourt/park/park_game_controller.h"
#include "services/device/haptics.h"

namespace Pellbrook::Park {
namespace {

/// Below this squared length a segment gives no heading.
constexpr float LeastHeadingSquared = 0.01f;
constexpr float TurnShare = 0.5f;

Vec3 lifted(Vec3 point) {
    return point + Vec3(0, ParkGameController::PathOffsetY, 0);
}

// Route points are stored raised by PathOffsetY; this takes the offset off again before the car is
// placed.
Vec3 lowered(Vec3 point) {
    return point - Vec3(0, ParkGameController::PathOffsetY, 0);
}

void setParticlesActive(const ObjectRef& root, bool isActive, Search search) {
    for (const Ref<ParticleSystem>& particles : root->GetAllInChildren<ParticleSystem>(search)) {
        particles->Object()->SetActive(isActive);
    }
}

} // namespace

ObjectRef ParkCar::CarModel() const {
    return _customerCar->Object();
}

void ParkCar::OnCreate() {
    // Inactive objects are searched too, so the effect is found even if it starts switched off.
    _parkPS = _parkEfx->GetInChildren<ParticleSystem>(Search::IncludeInactive);
    _parkPS->Stop();
    _startEfx->Stop();
}

void ParkCar::SetColor(Color color) {
    _polyline->SetColor(color);
    for (const Ref<ParticleSystem>& particles : Object()->GetAllInChildren<ParticleSystem>()) {
        particles->SetStartColor(color);
    }
    _startEfx->Play();
    // The spot's letter tells which spot is this car's. The rest of its pictures, the customer's emotes among them,
    // keep their own colours.
    for (const Ref<Text>& letter : Object()->GetAllInChildren<Text>()) {
        letter->SetTint(color);
    }
}

void ParkCar::SetStartParkTrans(ObjectRef start, ObjectRef park) {
    _startObj->SetPosition(start->Position());
    _startObj->SetRotation(start->Rotation());
    _parkObj->SetPosition(park->Position());
    _parkObj->SetRotation(park->Rotation());
    _startPos = _startObj->Position();
    _parkPos = _parkObj->Position();
}

void ParkCar::OnFingerDown() {
    // This runs before the distance test, so a touch anywhere on the ground that picks this car
    // stops the drive and sends all cars back. Only a touch near the start mark begins a new
    // route. One farther off keeps the old route, and an unfinished one can be carried on from its
    // last point.
    PGC->MoveResetSync();
    if (glm::distance(WorldFingerPos, _startPos) < StartReach) {
        Clear();
        // The route starts at the mark itself, wherever within StartReach the finger came down.
        _movePath.push_back(lifted(_startPos));
        _movePath.push_back(WorldFingerPos);
        _isRouteStale = true;
        Haptics::Play(HapticPattern::Selection);
    }
}

void ParkCar::OnUpdate() {
    if (EndF) {
        return;
    }
    if (_crashF) {
        _crashAutoRestore -= Time::Delta();
        // The route goes too, so the car waits at its start while the others drive on: DoMovePath
        // leaves a car without a route alone.
        if (_crashAutoRestore <= 0) {
            Clear();
            Restore();
        }
    } else if (FingerDown && !_movePath.empty() && !_parkF) {
        extendRoute();
    }
    redrawRoute();
}

void ParkCar::extendRoute() {
    const float step = glm::distance(_movePath.back(), WorldFingerPos);
    // The step is measured from the last stored point, so slow movement adds up: two moves of 0.2
    // in one direction give 0.4 and a new point. After a jump of 6 nothing is added until the
    // finger is back within 5 of that point.
    if (step <= LeastStep || step > LongestStep) {
        return;
    }
    Haptics::Play(HapticPattern::Selection);
    _movePath.push_back(WorldFingerPos);
    _isRouteStale = true;
    // The finger's point is kept and the spot is added after it, so the last stretch may be up to
    // 3 long. Setting _parkF then stops the route from growing until Clear.
    if (glm::distance(WorldFingerPos, _parkPos) < SnapReach) {
        _movePath.push_back(lifted(_parkPos));
        _parkF = true;
    }
}

void ParkCar::redrawRoute() {
    // A route cleared and begun again in one frame may have as many points as before, so the count cannot tell.
    if (!_isRouteStale) {
        return;
    }
    _isRouteStale = false;
    std::vector<PolylinePoint> points;
    points.reserve(_movePath.size());
    for (const Vec3& point : _movePath) {
        const Vec3 local = Object()->ToLocal(point);
        points.push_back({.Position = {local.x, local.z}, .Tint = Colors::White, .Thickness = RouteThickness});
    }
    _polyline->SetPoints(std::move(points));
}

// The length counts from the start of the route, not from the last call, so the walk begins anew
// each time. With points at 0, 3 and 7 on a line and a length of 5, the first segment is used up,
// and t = (5 - 3) / 4 = 0.5 puts the car at 5.
void ParkCar::DoMovePath(float length) {
    if (_crashF || _movePath.empty()) {
        return;
    }
    const ObjectRef model = CarModel();
    float sum = 0;
    for (std::size_t i = 1; i < _movePath.size(); ++i) {
        const Vec3 a = _movePath[i - 1];
        const Vec3 b = _movePath[i];
        const float segment = glm::distance(a, b);
        if (sum + segment < length) {
            sum += segment;
            continue;
        }
        // A segment of no length would divide by zero: its end is where the car stands.
        const float t = segment > 0 ? std::clamp((length - sum) / segment, 0.0f, 1.0f) : 1.0f;
        model->SetPosition(lowered(a + (b - a) * t));
        if (glm::dot(b - a, b - a) > LeastHeadingSquared) {
            const Quat heading = LookRotation(b - a, Axis::Up);
            const Quat now = model->Rotation();
            model->SetRotation(AngleBetween(now, heading) > SharpTurnDegrees ? heading
                                                                             : glm::slerp(now, heading, TurnShare));
        }
        return;
    }
    model->SetPosition(lowered(_movePath.back()));
    // The length is now past the end of the route. The tween is kept after it completes, so
    // arrive() runs once and not in each later frame; Restore clears it to allow another arrival.
    if (_parkF && !_parkEfxTweener) {
        arrive();
    }
}

void ParkCar::arrive() {
    Haptics::Play(HapticPattern::MediumImpact);
    // Switched off before the parking effect starts. Restore has to search inactive objects to
    // find these again.
    setParticlesActive(CarModel(), false, Search::ActiveOnly);
    _parkPS->Restart();
    _parkEfx->SetLocalScale(ParkEffectStartScale);
    _parkEfxTweener =
        Tween::Scale(_parkEfx, ParkEffectEndScale, ParkEffectSeconds).OnComplete(this, [this] { Parking = true; });
}

void ParkCar::Crash() {
    _crashF = true;
    _crashAutoRestore = CrashSeconds;
}

void ParkCar::Clear() {
    _movePath.clear();
    _isRouteStale = true;
    _parkF = false;
}

void ParkCar::Restore() {
    Parking = false;
    _crashF = false;
    // The body is made kinematic before the model is put back, so that physics no longer moves the
    // car after a crash.
    _carBody->Restore();
    const ObjectRef model = CarModel();
    model->SetLocalRotation({});
    model->SetPosition(_startPos);
    if (_parkEfxTweener) {
        _parkEfxTweener->Kill();
        _parkEfxTweener.reset();
    }
    _parkPS->Stop();
    setParticlesActive(model, true, Search::IncludeInactive);
}

void ParkCar::ReTry() {
    Clear();
    Restore();
}

void ParkCar::Emotion(std::function<void()> callback) {
    const Ref<Pellbrook::Emotion> emote = _carBody->Emotion();
    emote->SetScreenPoint(PGC->GetMainCamera(), _carBody->Object()->Position());
    emote->Play(EmotionType::Smile, std::move(callback));
}

} // namespace Pellbrook::Park
