/*
 * Runs the aiming by listening to the nozzle mover. A press or drag casts a ray from the nozzle's
 * tip and puts the mark before what it hits. A release stops the listening and then inserts the
 * nozzle, bumps the vehicle or does nothing, depending on the port under the mark and on
 * IsOnAnimation. Listening starts again after a bump or an idle release, but not after an
 * insertion, which ends in the callback given to Run.
 */
#include "forecourt/nozzle/nozzle_game_play.h"

#include "core/actors/car_skin_root.h"
#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "forecourt/nozzle/refueling_point.h"

namespace Pellbrook::Nozzle {
namespace {

constexpr int MarkOrder = 1;
constexpr float MarkAlpha = 0.5f;
constexpr float HintLockSeconds = 1;

constexpr float AimReach = 0.5f;
constexpr float DropRadius = 0.035f;

constexpr float CoolDownSeconds = 1;
constexpr float EmoteAboveTip = 0.2f;
constexpr float EmoteSpeed = 1.5f;
constexpr float HitBeforeMark = 0.02f;
const Vec3 MotorcycleScratchAngles{90, 0, 0};

bool isPortOrBodywork(const ObjectRef& object) {
    // Bodywork is known by a CarSkinRoot on the direct parent, so parts nested deeper do not
    // count.
    return object->Get<RefuelingPoint>() || (object->Parent() && object->Parent()->Get<CarSkinRoot>());
}

} // namespace

void NozzleGamePlay::Run(ObjectRef carParent, Ref<NozzleMover> nozzle, Ref<Pellbrook::Emotion> emotion,
                         std::function<void()> callback) {
    CarParent = carParent;
    Emotion = emotion;
    Callback = std::move(callback);
    listenTo(nozzle);

    _targetIcon->Get<Canvas>()->SetOrder(MarkOrder);
    _targetIcon->GetInChildren<Image>(Search::IncludeInactive)->SetTint(Colors::White.WithAlpha(MarkAlpha));
    placeMark(nozzle);

    _tutorial->SetLockTime(HintLockSeconds);
    _tutorial->Show();
}

Ref<RefuelingPoint> NozzleGamePlay::PortUnderMark() const {
    // The mark hovers 0.1 before the surface, so the search starts from the same distance back
    // inwards: down for a motorcycle, along the world's x axis for a car.
    const Vec3 inwards = IsMotorcycleRefuling ? -Axis::Up : Axis::Right;
    for (const Ref<Collider>& near :
         Physics::CollidersInSphere(_targetIcon->Position() + inwards * MarkHover, DropRadius)) {
        if (const Ref<RefuelingPoint> port = near->Object()->Get<RefuelingPoint>()) {
            return port;
        }
    }
    return {};
}

void NozzleGamePlay::OnPointerUp(Ref<NozzleMover> nozzle) {
    // Without a listener, drags can't shift the mark while the nozzle moves by itself.
    nozzle->Listener = {};
    // The port is tried before IsOnAnimation is looked at, so a good aim inserts even during the
    // cool-down after a bump.
    if (const Ref<RefuelingPoint> port = PortUnderMark()) {
        _targetIcon->SetActive(false);
        _tutorial->Hide();
        nozzle->InsertToRefuelingPort(port->Object()->Position(), Callback);
    } else if (!_targetIcon->IsActive() || IsOnAnimation) {
        listenTo(nozzle);
    } else {
        bump(nozzle);
    }
}

void NozzleGamePlay::listenTo(Ref<NozzleMover> nozzle) {
    nozzle->Listener = Ref<NozzleGamePlay>(this).As<INozzleMoveListener>();
}

void NozzleGamePlay::placeMark(Ref<NozzleMover> nozzle) {
    const ObjectRef tip = nozzle->RayPoint();
    const std::optional<RayHit> hit = Physics::Raycast({tip->Position(), tip->Forward()}, AimReach);
    const bool counts = hit && isPortOrBodywork(hit->Object);
    _targetIcon->SetActive(counts);
    if (counts) {
        // Only a hit that counts moves the mark, so a hidden mark keeps its last place for
        // PortUnderMark. With the mark facing along x, a hit at x = 2 puts it at 1.9, and the
        // search adds the 0.1 again.
        _targetIcon->SetPosition(hit->Point - _targetIcon->Forward() * MarkHover);
    }
}

void NozzleGamePlay::bump(Ref<NozzleMover> nozzle) {
    // Stays set until one second after the bump has ended, so a release in that time can't start
    // another.
    IsOnAnimation = true;
    const auto onHit = [this](Ref<NozzleMover> hitter) { PlayHitEffect(hitter); };
    nozzle->MoveToPoint(_targetIcon->Position(), onHit, [this, nozzle] {
        listenTo(nozzle);
        // A bump says the aim was wrong, and the hint may long have gone: it shows again what to do.
        _tutorial->Show();
        coolDownAsync().Forget();
    });
}

void NozzleGamePlay::PlayHitEffect(Ref<NozzleMover> nozzle) {
    Emotion->SetScreenPoint(_worldCamera, nozzle->RayPoint()->Position() + Axis::Up * EmoteAboveTip);
    Emotion->Play(EmotionType::Angly, EmoteSpeed);

    // The mark is already 0.1 before the surface, so this place lies 0.12 before it, on the
    // nozzle's side.
    const Vec3 place = _targetIcon->Position() - _targetIcon->Forward() * HitBeforeMark;
    // The effect and the scratch become children of the vehicle, so they go along with it when it
    // moves.
    const ObjectRef effect = _hitEffect.Instantiate(CarParent);
    effect->SetPosition(place);
    effect->SetActive(true);
    effect->Get<ParticleSystem>()->Play();

    const ObjectRef scratch = _clackCarBody.Instantiate(CarParent);
    scratch->SetPosition(place);
    if (IsMotorcycleRefuling) {
        scratch->SetLocalEuler(MotorcycleScratchAngles);
    }
    scratch->SetActive(true);
}

Task<> NozzleGamePlay::coolDownAsync() {
    co_await Delay(CoolDownSeconds);
    IsOnAnimation = false;
    Log::Info("IsOnAnimation {}", IsOnAnimation);
}

} // namespace Pellbrook::Nozzle
