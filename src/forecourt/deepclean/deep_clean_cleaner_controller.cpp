/*
 * Lets the player scrub a surface until few enough markers are left. `Run` polls the finger and
 * moves the tool, a moved tool leaves stamps, and `OnOverlapBegin` takes the markers and dust it
 * touches off their lists. The shrinking size of `_clearColliders` is what ends the loop in `Run`,
 * unless it is cancelled first.
 */
#include "forecourt/deepclean/deep_clean_cleaner_controller.h"

#include "core/actors/emotion.h"
#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "services/device/haptics.h"

namespace Pellbrook::DeepClean {
namespace {

constexpr float RayReach = 1000;
constexpr float DragMetresPerPixel = 0.002f;
constexpr float CheerSeconds = 1;
const Vec3 EmotePlace{0, 480, 0};

} // namespace

void DeepCleanCleanerController::OnCreate() {
    _startPos = Object()->Position();
}

Task<> DeepCleanCleanerController::Run(CancellationToken ct) {
    _mainCamera->SetEnabled(true);
    while (_clearColliders.size() > MarkersLeftWhenClean && !ct.IsCancelled()) {
        if (Pointer::IsHeld() && !Pointer::WentDown()) {
            followFinger();
        }
        co_await NextStep();
    }
    if (ct.IsCancelled()) {
        co_return;
    }
    _dirtyPassObject->SetActive(false);
    _winParticles->SetActive(true);
    // The stamps are copied under this same parent, so switching it off hides them all at once.
    _stencilPrefab->Parent()->SetActive(false);
    _emotion->SetPosition(EmotePlace);
    _emotion->Play(_emotionType);
    Haptics::Play(HapticPattern::MediumImpact);
    co_await Delay(CheerSeconds, ct);
}

// With several surfaces under the finger the tool visits each in turn, and stays at the last.
void DeepCleanCleanerController::followFinger() {
    const Ray ray = _mainCamera->ScreenPointToRay(Pointer::Position());
    for (const RayHit& hit : Physics::RaycastAll(ray, RayReach)) {
        if (hit.Object->Name != TouchSurfaceName) {
            continue;
        }
        const Vec3 p = hit.Point;
        // The tool runs ahead of the finger, along Y in vertical movement and along -Z otherwise.
        // The clamps come after, so the lead cannot carry it out of bounds.
        Vec3 target = _verticalMovement ? Vec3(p.x, p.y + AheadOfFinger, p.z) : Vec3(p.x, p.y, p.z - AheadOfFinger);
        target.x = std::clamp(target.x, _localMinBounds.x, _localMaxBounds.x);
        if (_verticalMovement) {
            target.y = std::clamp(target.y, _localMinBounds.y, _localMaxBounds.y);
        } else {
            target.z = std::clamp(target.z, _localMinBounds.z, _localMaxBounds.z);
        }
        MoveTo(target);
    }
}

void DeepCleanCleanerController::MoveTo(Vec3 position) {
    if (_verticalMovement) {
        // The axis across the surface keeps its start value, so the hit point's depth or height is
        // dropped.
        position.z = _startPos.z;
    } else {
        position.y = _startPos.y;
    }
    Object()->SetPosition(position);
    if (stampIfMoved()) {
        Haptics::Play(HapticPattern::LightImpact);
    }
}

// A drag of 100 pixels moves the tool 0.2 metres. Unlike `MoveTo`, this neither pins an axis nor
// buzzes.
void DeepCleanCleanerController::MoveBy(Vec2 delta) {
    Object()->SetPosition(Object()->Position() + Vec3(delta * DragMetresPerPixel, 0));
    stampIfMoved();
}

bool DeepCleanCleanerController::stampIfMoved() {
    const Vec3 here = Object()->Position();
    // Measured from the last stamp and not the last frame, so slow strokes add up until one is
    // due.
    if (glm::distance(here, _lastStencilPos) <= StampSpacing) {
        return false;
    }
    const ObjectRef stamp = _stencilPrefab->Copy(_stencilPrefab->Parent());
    stamp->SetPosition(here);
    stamp->SetActive(true);
    _lastStencilPos = here;
    return true;
}

void DeepCleanCleanerController::OnOverlapBegin(Ref<Collider> other) {
    const ObjectRef touched = other->Object();
    if (touched->Name == DustName) {
        if (const auto dust = std::ranges::find(_dustObjects, touched); dust != _dustObjects.end()) {
            _dustObjects.erase(dust);
            touched->Destroy();
        }
    } else if (touched->Name == MarkerName) {
        if (const auto marker = std::ranges::find(_clearColliders, touched); marker != _clearColliders.end()) {
            _clearColliders.erase(marker);
            touched->SetActive(false);
            // The same limit ends the loop in `Run`, so leftover dust goes as the cleaning is
            // done.
            if (_clearColliders.size() <= MarkersLeftWhenClean) {
                for (const ObjectRef& dust : _dustObjects) {
                    dust->SetActive(false);
                }
            }
        }
    }
}

} // namespace Pellbrook::DeepClean
