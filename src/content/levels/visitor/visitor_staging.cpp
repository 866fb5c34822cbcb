#include "content/levels/visitor/visitor_staging.h"

#include "content/clips/walks.h"
#include "content/models/people/people.h"
#include "content/station/layout.h"
#include "core/actors/customer_message.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Content {
namespace {

constexpr float SpringSeconds = 0.35f;
constexpr float ParkedWithin = 0.01f;
constexpr float BrakingNodDegrees = 5;
constexpr float StandStillSeconds = 0.15f;
/// Farther away than this, the bubble grows with its distance from the camera.
constexpr float BubbleReadableDistance = 27;
/// From the place that the rules give the bubble to the top of a standing customer's head.
constexpr float BubbleLiftOnFoot = 0.75f;

struct VisitorStagingFields {
    Ref<CustomerCar> _rig;
    ObjectRef _footShadow;
};

class VisitorStaging : public Authored<VisitorStagingFields> {
    void OnCreate() override { arriveAsync().Forget(); }

    void OnLateUpdate() override {
        const ObjectRef bubble = _rig->_customerMessage->Object();
        const float distance = glm::distance(bubble->Position(), Camera::CurrentShot().View.Position);
        const float scale = std::max(distance / BubbleReadableDistance, 1.0f);
        bubble->SetLocalScale(scale);
        bubble->Child(0)->SetLocalPosition(Axis::Up * (isOnFoot() ? BubbleLiftOnFoot / scale : 0));
    }

    Task<> arriveAsync() {
        // By then the visitor has chosen its models and seated the customer, which must happen at full size.
        co_await EndOfUpdate();
        _footShadow->SetActive(isOnFoot());
        Object()->SetLocalScale(0.01f);
        Tween::Scale(Object(), 1, SpringSeconds).Eased(Ease::OutBack);

        while (glm::distance(Object()->Position(), Layout::Parked.Position) > ParkedWithin) {
            co_await NextStep();
        }
        if (isOnFoot()) {
            _rig->CustomerSkin()->ClipPlayer()->Play(Clips::VisitorTalk(), StandStillSeconds);
        } else {
            nod();
        }
    }

    /// A run ends at full speed, so the vehicle dips its nose and rocks back.
    void nod() {
        Sequence(this)
            .Append(Tween::LocalEuler(Object(), {BrakingNodDegrees, 0, 0}, 0.1f))
            .Append(Tween::LocalEuler(Object(), Vec3(0), 0.3f).Eased(Ease::OutBack));
    }

    bool isOnFoot() const { return _rig->CarSkinId() == CarSkinId::None; }
};

} // namespace

void StageVisitor(Ref<CustomerCar> rig) {
    const Builder root = rig->Object();
    const Builder footShadow = root.Child("FootShadow").Inactive();
    People::AddFootShadow(footShadow);
    root.Add<VisitorStaging>({._rig = rig, ._footShadow = footShadow});
}

} // namespace Pellbrook::Content
